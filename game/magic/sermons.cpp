// The 132 sermon passages, god by god, and the crowd lines.
#include "magic/sermons.h"

namespace {

// Holds the sermon texts as one constant table and hands it to the rest of the game by reference.
// An entry carries twelve passages, laid out as three stages of four, then the crowd's reaction
// and a colour flag. Nothing here picks a passage or prints it; the caller chooses a god, a stage
// and a passage by index. The texts are views of string literals, so they stay valid for the whole
// run and need no copying. The first six entries share this one crowd line, so a change to it
// shows in all six, while the other five bring their own.
constexpr std::string_view attentive =
    "The crowd listens attentively to your words, some nodding in agreement while others seem skeptical.\n";

// An entry belongs to a god by position alone: Ori is god 3 and sits at index 2, so swapping two
// entries gives each god the other's words and still compiles. Neighbouring literals join into one
// passage, and only the commas separate passages. A comma lost between two of them merges the pair
// and leaves the stage's fourth view empty, again without a compile error. Leaving out a whole
// entry likewise fills the end of the array with empty views and a false flag. The newline that
// closes each passage is part of the text, and the tables test relies on it.
constexpr std::array<Sermon, 11> table{{
    // Naej-Cul
    {{{{"Children of creation, mortals and immortals alike, heed the ancient call! Naej-Cul,\n"
        "Father of All Gods, set the stars upon their paths and the seasons in their turning.\n",
        "Hear me, people of the land! Before the first dawn there was only the void,\n"
        "and Naej-Cul spoke the order that holds the world together to this day.\n",
        "Gather close and listen, for I bring the word of the eldest of gods.\n"
        "Naej-Cul weighs every oath and every law, and nothing escapes his patient eye.\n",
        "Friends, the bells that ring the hours ring for Naej-Cul.\n"
        "He gave us day and night, the law and the promise, and asks only that we keep them.\n"},
       {"Naej-Cul teaches that chaos is not freedom, but fracture. When Laros sows\n"
        "lies in the dark, the bonds between neighbours break and the weak are the first to fall.\n",
        "The law of Naej-Cul is a wall against the night. Laros would tear it down stone by stone,\n"
        "whispering that rules are chains, but a people without law is a people without shelter.\n",
        "Every promise kept is a star set in its place. Every lie that Laros breathes\n"
        "is a star put out. Keep your word, and the sky of the world stays bright.\n",
        "Naej-Cul asks for patience. The thief takes in an hour what the honest man builds in a\n"
        "year, but the order of the Father endures when the shadows of Laros have passed.\n"},
       {"And so the eternal order is proclaimed: Naej-Cul, Father of All Gods, stands unchanging\n"
        "above the turning world. Keep his law, and your house will stand.\n",
        "Go now, and be just in all your dealings. The Father sees the scales you hold,\n"
        "and he will weigh your life with the same care.\n",
        "Let the shadows of Laros gather where they will; they cannot move the stars.\n"
        "Stand in the order of Naej-Cul, and nothing in the dark can unmake you.\n",
        "Remember this day, and teach your children the law of the Father,\n"
        "so that the world may turn in peace long after we are dust.\n"}}},
     attentive,
     false},
    // Kydral
    {{{{"Gather, ye people, and hear the good tidings! Kydral, the Gentle Healer, has not abandoned this\n"
        "village. His hands are at work in every bandage bound and every fever broken.\n",
        "Friends, whoever among you has sat beside a sickbed knows the name of Kydral.\n"
        "He is the warmth that returns to cold fingers, the breath that steadies in the night.\n",
        "Come near, the weary and the wounded! Kydral turns no one away,\n"
        "not the beggar, not the soldier, not the sinner who asks for mercy.\n",
        "Listen, for I speak of the god who mends. Kydral gathers the herbs of the field\n"
        "and the patience of the healer into one gift, and gives it freely.\n"},
       {"Kydral teaches us that suffering is not the end of the story. Even as fever burns and bones ache,\n"
        "his mercy works within us, and Eloj must wait at the door.\n",
        "Eloj counts every breath we take and waits for the last one. But Kydral adds a breath,\n"
        "and another, and another, and the cold god leaves empty handed.\n",
        "The healer's art is a prayer in itself. Every wound you clean, every herb you crush,\n"
        "pushes back the grey hand of Eloj a little further from this village.\n",
        "Do not despair when the sickness comes. Kydral has walked through every plague of the old\n"
        "days and left the living behind him where Eloj hoped to leave only graves.\n"},
       {"And so I say unto you, in the hour of your deepest affliction, when the flesh fails and hope\n"
        "grows thin, call upon Kydral, and he will answer with healing hands.\n",
        "Go forth and care for one another. Every kindness to the sick is an offering to Kydral,\n"
        "and every life you save is a victory over Eloj.\n",
        "Let the cold god wait at the edge of the village; he will wait a long time.\n"
        "Kydral stands at our doors, and his light does not go out.\n",
        "Be gentle, be patient, be merciful, as the Healer is merciful to us.\n"
        "Then the grave will close its mouth, and the living will have their day.\n"}}},
     attentive,
     false},
    // Ori
    {{{{"People of the twilight, heed the call! Ori, Lord of Light and Protection, shines upon this\n"
        "gathering, and no shadow can stand where her lamp is raised.\n",
        "Lift your eyes, friends! The dawn that broke this morning was the gift of Ori,\n"
        "who keeps the sun in the sky and the watch upon the walls.\n",
        "Hear the word of the shield-bearer! Ori stands between the helpless and the dark,\n"
        "and she has never once lowered her shield.\n",
        "Come, all who are afraid of the night. Ori's lantern is lit for you,\n"
        "and her promise is that the morning will come.\n"},
       {"Ori's light does not falter in the storm of deception. When shadows coil and chaos strikes, Her\n"
        "flame burns brighter, and the lies of Laros are seen for what they are.\n",
        "Laros hides in the corners of the world and whispers that the light is a lie.\n"
        "But every lamp you light in your window is a word of Ori spoken back at him.\n",
        "To protect another is the highest service. The guard on the wall, the mother at the\n"
        "cradle, each bears the shield of Ori, and Laros cannot pass them.\n",
        "Hope is not foolishness. When the followers of Laros say all is lost,\n"
        "remember that Ori has turned back the night ten thousand times.\n"},
       {"And lo, the eternal flame of Ori shall never be quenched! In the face of encroaching night, Her\n"
        "light will go before us, and we will not stumble.\n",
        "Go now with light in your hearts, and let it show in your deeds.\n"
        "Where you walk, let the shadows of Laros shrink away.\n",
        "Keep a lamp burning, keep a shield ready, keep hope alive.\n"
        "This is all Ori asks, and she gives her protection in return.\n",
        "The night will come again, as it always does. But so will the dawn,\n"
        "for Ori has sworn it, and the goddess of light keeps her oaths.\n"}}},
     attentive,
     false},
    // Opulentus
    {{{{"Gather, ye merchants, craftsmen, and seekers of fortune! Opulentus, Lord of Wealth and\n"
        "Abundance, smiles upon the honest trade and the full granary.\n",
        "Friends, look at the bread on your tables and the coin in your purses.\n"
        "These are the blessings of Opulentus, who rewards the hand that works.\n",
        "Come, all who labour! Opulentus loves the busy market and the loaded cart,\n"
        "and he turns his golden face towards those who build.\n",
        "Hear me, people of the roads and the harbours! Every caravan that arrives safely\n"
        "carries the favour of Opulentus in its wagons.\n"},
       {"Opulentus teaches that poverty is no virtue when abundance lies within reach. The idle hand\n"
        "starves while the working hand is fed, and Sacri's gospel of want feeds no one.\n",
        "Sacri tells the poor to be content with their empty bowls. Opulentus tells them to rise,\n"
        "to learn a trade, to strike a bargain, and to fill their bowls again.\n",
        "Wealth shared is wealth doubled. The rich man who hires the poor man\n"
        "serves Opulentus twice, and leaves Sacri nothing to mourn.\n",
        "Do not be ashamed of your prosperity. It is a harvest, and harvests are meant to be\n"
        "gathered, not left to rot in the fields as the followers of Sacri would have it.\n"},
       {"Thus speaks the Golden Lord: 'I have poured abundance upon the diligent and the faithful! Let\n"
        "them take it up with open hands and grateful hearts.'\n",
        "Go now, and may your scales be honest and your profits fair.\n"
        "Opulentus watches every bargain, and he rewards the fair dealer.\n",
        "Let no one tell you that want is holy. The god of plenty has spoken,\n"
        "and his word is that every table should be full.\n",
        "Work, trade, prosper, and remember the god who made it possible.\n"
        "The coin you give to his temple returns to you a hundredfold.\n"}}},
     attentive,
     false},
    // Fenimyr
    {{{{"Warriors, oath-bound, and keepers of duty, heed the summons! Fenimyr, Lord of Honour and\n"
        "Courage, calls you to stand tall before the storm.\n",
        "Hear me, you who carry a blade for another! Fenimyr marches at the front of every honest\n"
        "army, and he does not turn his back on his comrades.\n",
        "Friends, courage is not the absence of fear; it is the choice to stand anyway.\n"
        "That choice is the gift of Fenimyr, and I bring it to you today.\n",
        "Gather, guards and soldiers, farmers with pitchforks and mothers with kitchen knives!\n"
        "Whoever stands between the weak and harm stands with Fenimyr.\n"},
       {"Fenimyr teaches that fear is the thief of valour. When Ele's chill whisper promises ease in\n"
        "flight, the honourable heart stands its ground and holds the line.\n",
        "Ele would have you freeze when the enemy comes, your sword arm heavy and your feet like\n"
        "stone. But Fenimyr puts iron in the spine and fire in the heart.\n",
        "An oath is a blade that never dulls. Keep your word to your lord, your friend, your\n"
        "family, and Ele's terrors will find no crack to creep through.\n",
        "The coward dies a thousand times; the brave but once. Fenimyr asks us not to seek death,\n"
        "but never to let the fear of it rule us as Ele would.\n"},
       {"And thus the oath is sealed: Fenimyr demands not mere words, but deeds forged in fire! Stand\n"
        "when others run, and your name will be honoured.\n",
        "Go now and keep your oaths. When the horn sounds, answer it,\n"
        "and Fenimyr will be at your shoulder.\n",
        "Let Ele whisper all he likes. The honest heart cannot hear him\n"
        "over the drums of Fenimyr's march.\n",
        "Stand together, fight together, and if need be fall together, but never break.\n"
        "That is the way of Fenimyr, and it is the way of the brave.\n"}}},
     attentive,
     false},
    // Eliyent
    {{{{"Seekers of the unseen, scholars of the arcane, heed the summons! Eliyent, Goddess of Magic\n"
        "and Mystery, opens the doors of knowledge to those who dare to knock.\n",
        "Friends, every word of power ever spoken was first a whisper of Eliyent.\n"
        "She hides her secrets in the stars and the runes, waiting for us to find them.\n",
        "Come, students and dreamers! Eliyent loves the lamp that burns past midnight\n"
        "and the mind that will not stop asking why.\n",
        "Listen, for I speak of the veiled goddess. Eliyent guards the mysteries of the world,\n"
        "and she shares them with those who prove patient and brave.\n"},
       {"Eliyent teaches that fear is the greatest thief of magic. When Ele's cold grip tightens on\n"
        "the heart, the words of power die on the tongue and the weave unravels.\n",
        "A frightened mind cannot hold a spell. This is why Ele hates the mages,\n"
        "and why Eliyent teaches calm, focus and a steady breath.\n",
        "Knowledge is light in the mind. Ele would have us afraid of what we do not understand,\n"
        "but Eliyent bids us study it until the fear is gone.\n",
        "Every book you read, every rune you learn, is a defiance of Ele.\n"
        "Terror cannot rule a mind that understands.\n"},
       {"Thus the arcane veil is lifted: Eliyent, Mistress of Mysteries, unveils the final truth! The\n"
        "world is woven of words, and she has given us the power to speak them.\n",
        "Go now, and study well. The goddess rewards the diligent student\n"
        "with sparks that grow into fire.\n",
        "Let no fear silence your voice. Speak the words of Eliyent boldly,\n"
        "and Ele's shadows will scatter like mist.\n",
        "The mysteries are endless, and so is the joy of discovering them.\n"
        "Walk the path of Eliyent, and you will never stop learning.\n"}}},
     attentive,
     false},
    // Baelog
    {{{{"Hunters, trackers, children of leaf and fang, heed the primal call! Baelog, God of\n"
        "the Hunt and the Wild, runs with us through every forest.\n",
        "Listen to the wind in the trees, friends! That is Baelog breathing,\n"
        "the great hunter who keeps the balance of the wild.\n",
        "Come, all who live by bow and snare! Baelog guides the arrow to its mark\n"
        "and the hound to its quarry.\n",
        "Hear me, people of the forest edge! The deer, the wolf and the hawk all answer to Baelog,\n"
        "and so do we, when we walk beneath the leaves.\n"},
       {"Baelog teaches that death is no end, but fuel for the hunt. When Eloj claims a life,\n"
        "the wild takes it back, and new life springs from the fallen.\n",
        "But Eloj would have the dead walk again, cold and hungry, outside the circle of the hunt.\n"
        "Such things are a wrong against the wild, and Baelog hunts them without rest.\n",
        "Take only what you need from the forest, and give thanks for every kill.\n"
        "This is the law of Baelog, and it keeps the wild alive.\n",
        "The hunter respects the hunted. Eloj respects nothing,\n"
        "and so the wild will always stand against him.\n"},
       {"And so the wild heart roars its final truth: Baelog, Lord of the Hunt and Sovereign of\n"
        "the Forest, will never be tamed.\n",
        "Go now, and walk softly in the woods. Baelog is watching,\n"
        "and he rewards the hunter who honours his ways.\n",
        "Let the dead stay dead, and the living run free.\n"
        "That is the promise of Baelog, and his arrows will keep it.\n",
        "When next you draw your bow, whisper his name.\n"
        "Baelog will steady your hand and guide your shot.\n"}}},
     "The crowd stirs restlessly; some grip weapons tighter, others breathe deeper as if scenting distant woods.\n",
     false},
    // Laros
    {{{{"Come closer, ye burdened and disillusioned. Laros, Lord of Shadows and Deception, calls to\n"
        "those whom the light has failed.\n",
        "Listen quietly, friends. The shadows are not your enemy; they are a cloak,\n"
        "and Laros offers it to all who need to hide.\n",
        "Gather in the dusk, you who are watched and judged. Laros sees you,\n"
        "and he asks nothing of you but silence.\n",
        "Hear the soft voice of the shadow god. Laros remembers every secret\n"
        "and keeps each one safe.\n"},
       {"Laros teaches that resistance only prolongs torment. When Ori's light blinds and Naej-Cul's laws\n"
        "bind, the shadow offers rest from their endless demands.\n",
        "Naej-Cul writes his laws for the powerful, and Ori's light shows only what the powerful\n"
        "allow. In the shadow of Laros, all are equal, and none are seen.\n",
        "A lie told kindly is a mercy. Laros knows that truth can wound,\n"
        "and he gives us the gift of a gentle deception.\n",
        "Why struggle to be remembered? Oblivion is peace.\n"
        "Laros offers forgetting to all who are weary of the light.\n"},
       {"And in the final hush, Laros speaks the undeniable truth: all light fades, all order crumbles,\n"
        "and the shadow remains.\n",
        "Go now, quietly, and leave no trace. Laros walks with those\n"
        "who know the value of a silent step.\n",
        "When the lamps of Ori go out, and they always do, remember who waits in the dark.\n"
        "Laros will be there, patient as ever.\n",
        "Keep your secrets close and your knives closer.\n"
        "The shadow protects its own.\n"}}},
     "The crowd listens in uneasy silence; some shift uncomfortably, others stare with strange fascination.\n",
     true},
    // Ele
    {{{{"Draw near... slowly... quietly. Ele, God of Fear, Terror, and Paralysis, beckons those who\n"
        "have felt the cold hand of dread upon their hearts.\n",
        "Do you feel it, friends? That chill at the back of your neck? That is Ele,\n"
        "and he is closer than you think.\n",
        "Listen, and do not move. Ele watches from the dark places,\n"
        "and he knows every fear you have ever hidden.\n",
        "Hear the word of the god who freezes the blood. Ele does not ask for love;\n"
        "he asks only that you remember him when the night is darkest.\n"},
       {"Ele teaches that bravery is but a mask for self-destruction. When Fenimyr calls for valour\n"
        "he calls men to their graves, and Ele's fear would have kept them alive.\n",
        "Fenimyr sends the young to die for honour. Ele whispers to them to run,\n"
        "and those who listen live to see old age.\n",
        "Eliyent's mages think their words of power make them masters of the world.\n"
        "But one breath of terror, and their spells crumble to dust.\n",
        "Fear is wisdom. The deer that fears the wolf survives;\n"
        "the deer that is brave is eaten. Ele keeps his followers alive.\n"},
       {"And in that frozen moment, Ele reveals the ultimate truth: courage is delusion, honour is\n"
        "vanity, and fear alone is honest.\n",
        "Go now, and keep your eyes open. Ele is always watching,\n"
        "and those who respect fear are spared its worst.\n",
        "Let Fenimyr have his heroes and Eliyent her scholars.\n"
        "Ele will have them all in the end, trembling.\n",
        "Remember the chill you feel now. It is a gift,\n"
        "and Ele gives it to those he wishes to keep safe.\n"}}},
     "The crowd grows quiet and uneasy; eyes dart nervously, breaths shorten, some step back instinctively.\n",
     true},
    // Eloj
    {{{{"Come, ye who ache, ye who tire, ye who have seen too many sunsets. Eloj, God of Death,\n"
        "Entropy and Undeath, offers rest to all.\n",
        "Listen, friends. Everything you see will end: the stone, the tree, the town, yourselves.\n"
        "This is the truth of Eloj, and there is peace in it.\n",
        "Gather, you who mourn. Eloj has taken those you loved,\n"
        "but he holds them gently in the long quiet.\n",
        "Hear the word of the last god. Eloj waits at the end of every road,\n"
        "and he is patient beyond measure.\n"},
       {"Eloj teaches that healing is cruelty disguised as hope. When Kydral stitches flesh and revives\n"
        "the dying, he only prolongs their suffering.\n",
        "Baelog's hunters kill and call it the balance of the wild. But all balance tips at last,\n"
        "and Eloj is the one who catches what falls.\n",
        "Decay is not corruption; it is return. The leaf falls, the log rots,\n"
        "and everything goes back to the dust that Eloj keeps.\n",
        "Kydral fights a war he cannot win. Every patient he saves,\n"
        "Eloj will meet again, in time.\n"},
       {"And so the cycle closes in perfect silence: Eloj, Lord of Death and Entropy, claims what was\n"
        "always his.\n",
        "Go now, and do not fear the end. Eloj is not cruel;\n"
        "he is simply certain.\n",
        "Let the healers toil and the hunters run. All roads lead to the quiet,\n"
        "and Eloj will be waiting there.\n",
        "When your time comes, go gently. Eloj welcomes all,\n"
        "the rich and the poor, the brave and the afraid.\n"}}},
     "The crowd falls into a heavy hush; some bow their heads as if already weary, others glance toward the horizon "
     "with distant eyes.\n",
     true},
    // Sacri
    {{{{"Draw near, ye ragged, ye hungry, ye forgotten. Sacri, Goddess of Poverty, Deprivation,\n"
        "and Suffering, walks among you in her grey cloak.\n",
        "Listen, friends of the empty bowl. Sacri knows your hunger,\n"
        "for she has chosen it for herself.\n",
        "Gather, you who have lost everything. Sacri does not ask what you own;\n"
        "she asks what you have endured.\n",
        "Hear the word of the goddess of the poor. Sacri sits in the gutter beside the beggar\n"
        "and shares his last crust of bread.\n"},
       {"Sacri teaches that prosperity corrupts the spirit. When Opulentus dangles riches and calls\n"
        "it blessing, he makes slaves of those who chase his gold.\n",
        "The merchant counts his coins and fears the thief. The beggar has nothing to steal,\n"
        "and sleeps in peace. Sacri gives a freedom Opulentus cannot buy.\n",
        "Suffering teaches what comfort never can. Those who have been hungry\n"
        "know the worth of every grain, and share it.\n",
        "Opulentus feeds the greedy and forgets the weak.\n"
        "Sacri remembers every one of them, and so must we.\n"},
       {"And in the ashes of every broken dream, Sacri speaks the final comfort: abundance is illusion,\n"
        "and what endures is the heart that shares.\n",
        "Go now, and give what you can to those with less.\n"
        "In their thanks you will hear the voice of Sacri.\n",
        "Let Opulentus keep his gold. It rusts, it is stolen, it is spent.\n"
        "What Sacri gives you can never be taken away.\n",
        "Bear your burdens with patience, and help others bear theirs.\n"
        "That is the way of Sacri, and it is the way of the humble.\n"}}},
     "The crowd stands in somber stillness; some clutch their worn cloaks tighter, others nod slowly with weary "
     "recognition.\n",
     true},
}};

}  // namespace

// The table sits in an unnamed namespace, so other files reach it through this function. The
// reference is to static constant data and may be kept for as long as the program runs. Subtract
// one from the god number before indexing: god 11 is sermons()[10], and the first of its closing
// passages is stages[2][0]. The operator[] of std::array does not check its index, so a god number
// of 0, which god_number gives for an unknown key, must be turned away before the subtraction.
const std::array<Sermon, 11>& sermons() { return table; }
