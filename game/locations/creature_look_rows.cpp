// The creature descriptions: a row per kind with the words that look at it and its lines, in family and kind order.
#include "locations/creature_looks.h"

#include <array>

namespace {

using enum CreatureFamily;

// Each row holds the family, the kind's name, the words that look at it, split by |, and the text.
// The words need not equal the name: "initiate" is looked at as "cultist initiate". A bare family
// word is given to one kind only, so "rat" stands in the space rat's row, "goblin" in the space
// goblin's and "ork" in the space ork's, while trolls have none. Neighbouring string literals join
// into one, so the text is a single string with its own line breaks, and a comma lost after the
// words would glue them to the description. The array's length is deduced from the rows.
constexpr auto rows = std::to_array<CreatureLookRow>({
    {rat, "space rat", "rat|space rat",
     "A sleek, silver-furred rat with glowing blue eyes, the space rat skitters in the\n"
     "shadows of the station's ducts and corridors. Its claws click against the metal floor\n"
     "and its long tail twitches at every hum of the machines around it.\n"
     "It has learned to chew through wiring and insulation alike.\n"
     "Its whiskers quiver as it sniffs the air for food, or for you.\n"
     "It is small, but its teeth are sharp and it bites without fear.\n"},
    {rat, "forest rat", "forest rat",
     "A wiry, brown-furred rat with matted fur, the forest rat blends into the underbrush.\n"
     "Bits of leaf and bark cling to its coat, and its dark eyes dart from side to side.\n"
     "It moves in short bursts between roots and fallen branches.\n"
     "Its yellowed teeth are long from gnawing on nuts and bones.\n"
     "It smells of damp earth and old nests.\n"
     "Alone it is a nuisance, but forest rats rarely come alone.\n"},
    {rat, "feral rat", "feral rat",
     "A snarling, gray-furred rat with bloodshot eyes, the feral rat exudes raw aggression.\n"
     "Patches of its fur are missing, showing scarred and scabbed skin beneath.\n"
     "It hisses and bares its teeth at anything that moves.\n"
     "Froth gathers at the corners of its mouth as it paces back and forth.\n"
     "It is larger than a common rat and far less afraid.\n"
     "One bite from it could leave a wound that festers.\n"},
    {rat, "boss rat", "boss rat",
     "A massive, black-furred rat with glowing red eyes, the boss rat looms in the shadows.\n"
     "It is nearly the size of a dog, its body thick with muscle and old battle scars.\n"
     "Lesser rats scatter out of its way and squeal when it passes.\n"
     "Its teeth are chipped and stained, its claws long and curved like hooks.\n"
     "It watches you with a cunning that no animal should have.\n"
     "This is the ruler of the nest, and it will not give up its throne lightly.\n"},
    {goblin, "space goblin", "goblin|space goblin",
     "A wiry space goblin, skin mottled green-gray, crouches low with jerky movements.\n"
     "It wears scraps of a station uniform, torn and patched with wire and tape.\n"
     "A makeshift blade, once a piece of hull plating, is clutched in one bony hand.\n"
     "Its large ears twitch at every beep and clank of the station.\n"
     "It grins at you, showing a mouthful of crooked, needle-like teeth.\n"
     "It mutters to itself in a shrill, clicking tongue.\n"},
    {goblin, "forest goblin", "forest goblin",
     "A small, emerald-skinned forest goblin blends almost perfectly with the mossy\n"
     "trunks and ferns around it. Twigs and leaves are woven into its ragged hair.\n"
     "It carries a crude spear of sharpened wood tipped with a flint point.\n"
     "Its yellow eyes are narrow and clever, always looking for an easy victim.\n"
     "It moves silently, placing each bare foot with care.\n"
     "It smells of moss, smoke and something long dead.\n"},
    {goblin, "goblin archer", "goblin archer",
     "A hunched, feral goblin snarls through a mouth of broken, yellowed fangs.\n"
     "A short bow of bent yew is slung over its shoulder, its string greasy and frayed.\n"
     "A quiver of crooked, black-feathered arrows rattles at its hip.\n"
     "Its fingers are calloused and quick from endless practice.\n"
     "It keeps its distance, always looking for a clear shot.\n"
     "Some of its arrowheads glisten with something dark.\n"},
    {goblin, "undead goblin", "undead goblin",
     "A shambling undead goblin lurches forward, its once-green flesh now gray and\n"
     "peeling away from yellowed bones. One of its eyes is gone, the other clouded white.\n"
     "It moves in twitching jerks, as if pulled by strings it cannot see.\n"
     "Its rusted blade drags along the ground, leaving a thin scratch behind it.\n"
     "A rattling hiss escapes its ruined throat.\n"
     "The stench of rot hangs heavy around it.\n"
     "It feels no pain and knows no fear, only hunger.\n"},
    {ork, "space ork", "ork|space ork",
     "A hulking green-skinned ork, muscles bulging under crude iron plates and\n"
     "scavenged pieces of station armour bolted together with rivets.\n"
     "Its lower tusks jut out from a heavy jaw, one of them capped in steel.\n"
     "It carries a massive cleaver as if it weighed nothing at all.\n"
     "Its small red eyes glare at you, eager for a fight.\n"},
    {ork, "ork thug", "ork thug",
     "This ork thug is even broader and meaner than most, its thick hide\n"
     "covered in crude tattoos and old scars from countless brawls.\n"
     "It cracks its knuckles loudly, each one wrapped in studded leather.\n"
     "A spiked club hangs from its belt, dark with old stains.\n"
     "It looks like it would enjoy hurting you.\n"},
    {ork, "ork scout", "ork scout",
     "Leaner and faster than typical orks, the scout moves with surprising\n"
     "grace for its size. Its armour is light, little more than boiled leather.\n"
     "A long knife is strapped to each thigh and a javelin rests on its back.\n"
     "It sniffs the air constantly, reading the wind like a hound.\n"
     "Its eyes miss nothing, and it will remember your face.\n"},
    {ork, "black ork", "black ork",
     "Taller, darker, and far more disciplined than common orks, the black\n"
     "ork stands clad in blackened plate that has been well kept and oiled.\n"
     "It holds a great axe in both hands with the ease of long training.\n"
     "It does not roar or boast, it simply waits for you to make a mistake.\n"
     "Other orks give it a wide berth, and with good reason.\n"},
    {ork, "ork berserker", "ork berserker",
     "This ork berserker is frothing at the mouth, eyes wild with red rage.\n"
     "It wears almost no armour, its bare chest covered in fresh and old cuts.\n"
     "It swings two notched axes in wide, reckless arcs.\n"
     "It will not stop until it, or you, is dead.\n"},
    {ork, "ork raider", "ork raider",
     "Clad in mismatched armour stolen from a dozen different victims, the\n"
     "raider carries a sack of loot over one shoulder and a curved blade in hand.\n"
     "Trophies of teeth and rings hang from a cord around its neck.\n"
     "It eyes your belongings more than it eyes you.\n"},
    {ork, "ork shaman", "ork shaman",
     "Draped in bones, feathers, and glowing green totems, the ork shaman\n"
     "leans on a gnarled staff crowned with a horned skull.\n"
     "It chants under its breath, and the air around it crackles faintly.\n"
     "Its eyes glow a sickly green in the shadow of its hood.\n"},
    {ork, "ork beastmaster", "ork beastmaster",
     "This scarred ork is covered in bite marks and claw scars, yet seems\n"
     "proud of every one of them. A barbed whip is coiled at its belt.\n"
     "It whistles through its tusks, and somewhere nearby something answers.\n"
     "It smells strongly of wet fur and blood.\n"},
    {ork, "ork assassin", "ork assassin",
     "Rare and unsettling, this ork moves with unnatural silence. Dark\n"
     "cloth is wrapped tight around its body so that nothing rattles or creaks.\n"
     "Two thin blades, blackened so they do not shine, rest in its hands.\n"
     "You get the feeling it has been watching you for some time already.\n"},
    {ork, "ork warlock", "ork warlock",
     "Robed in tattered black cloth and dripping with chaotic runes, the\n"
     "ork warlock clutches a staff that twists like a frozen flame.\n"
     "Its runes pulse with a dull red light in time with its breathing.\n"
     "The shadows around it seem to lean towards it, as if listening.\n"},
    {troll, "btc troll", "btc troll",
     "This bizarre troll is draped in gaudy gold chains and holographic\n"
     "medallions that flash with numbers and charts as it moves.\n"
     "It mutters endlessly about value, gains and being early.\n"
     "Its warty grey skin is painted with strange orange symbols.\n"
     "It carries a huge club with a glowing screen bolted to its end.\n"
     "Despite its foolish look, it hits very, very hard.\n"},
    {troll, "cave troll", "cave troll",
     "Pale, almost translucent skin stretches over the hulking frame of this\n"
     "cave troll, its veins showing blue beneath the surface.\n"
     "Its eyes are milky and small, used to endless darkness.\n"
     "It sniffs loudly, hunting by smell and sound rather than sight.\n"
     "Its long arms nearly drag along the ground as it moves.\n"},
    {troll, "swamp troll", "swamp troll",
     "Covered in slimy algae and reeking of stagnant water, the swamp troll\n"
     "rises from the mud with reeds and weeds hanging from its shoulders.\n"
     "Its webbed hands end in black, hooked claws.\n"
     "Leeches cling to its skin, and it does not seem to notice them.\n"
     "Wounds on it close over with a wet, sucking sound.\n"},
    {troll, "mountain troll", "mountain troll",
     "This colossal mountain troll is built like living bedrock — gray skin\n"
     "cracked and ridged like weathered stone, moss growing in its crevices.\n"
     "Each step it takes makes loose pebbles tremble and roll.\n"
     "It carries a boulder in one hand as if it were a mere stone.\n"
     "Its slow, deep breaths sound like wind in a cave.\n"},
    {undead, "zombie", "zombie",
     "A shambling corpse lurches forward, flesh hanging in ragged strips.\n"
     "Its jaw hangs loose, and a low groan rattles out of its chest.\n"
     "Its arms reach out blindly for anything warm and living.\n"
     "It is slow, but it will never tire.\n"},
    {undead, "shadow", "shadow",
     "A patch of unnatural darkness writhes and shifts along the wall.\n"
     "It has no face, yet you feel it watching you with cold hatred.\n"
     "The light around it seems to dim and fail.\n"
     "Where it passes, a chill creeps into your bones.\n"},
    {undead, "ghoul", "ghoul",
     "Hunched and emaciated, the ghoul crouches low, long tongue flicking\n"
     "over jagged teeth stained with old blood.\n"
     "Its claws are long and filthy, made for digging up graves.\n"
     "It sniffs at you hungrily, as if you were already meat.\n"},
    {undead, "spectre", "spectre",
     "A translucent, wavering figure drifts above the ground, trailing\n"
     "wisps of pale mist behind it like a tattered cloak.\n"
     "Its hollow eyes burn with a faint blue flame.\n"
     "A whisper of grief and rage seems to follow it wherever it goes.\n"},
    {undead, "vampire spawn", "vampire spawn",
     "Pale and unnaturally beautiful, the vampire spawn moves with predatory\n"
     "grace, its red eyes fixed on the pulse at your throat.\n"
     "Its lips pull back to reveal long, needle-sharp fangs.\n"
     "It smiles as though it already knows how this will end.\n"},
    {undead, "skeleton", "skeleton",
     "A bare skeleton jerks upright, joints clicking as it moves. Empty\n"
     "eye sockets glow with a faint, cold light.\n"
     "It clutches a rusted sword and a cracked wooden shield.\n"
     "Scraps of old armour still cling to its ribs.\n"},
    {undead, "skeleton archer", "skeleton archer",
     "This skeleton stands unnaturally still, a longbow of blackened bone\n"
     "held ready in its fleshless fingers.\n"
     "Its quiver is full of arrows fletched with grey feathers.\n"
     "It turns its skull slowly, taking careful aim.\n"},
    {undead, "skeleton mage", "skeleton mage",
     "A skeletal figure in tattered robes raises a staff topped with a\n"
     "cracked crystal that glows with a sickly light.\n"
     "Runes are carved deep into the bones of its arms.\n"
     "A dry rasp of words escapes its jaw, older than any living tongue.\n"},
    {undead, "mummy", "mummy",
     "Bandages hang in filthy strips from a desiccated form. Dust and\n"
     "the smell of ancient spices drift from it with every step.\n"
     "Its withered hands are wrapped in rotten linen and tarnished gold.\n"
     "A curse seems to hang in the air around it.\n"},
    {undead, "death knight", "death knight",
     "Clad in blackened, frost-rimed plate armour, the death knight towers\n"
     "over you, its great sword wreathed in a pale, cold fire.\n"
     "Within its helm two points of icy light burn steadily.\n"
     "Frost spreads across the ground where it stands.\n"
     "It was once a great warrior, and it has forgotten nothing of its skill.\n"},
    {cultist, "initiate", "cultist initiate",
     "A nervous young figure in patched black robes clutches a crude dagger.\n"
     "Their hands tremble, but their eyes shine with a new and fragile faith.\n"
     "A crude sigil has been freshly painted on their forehead.\n"
     "They glance about as if waiting for someone to tell them what to do.\n"},
    {cultist, "follower", "cultist follower",
     "Dressed in dark, threadbare robes adorned with iron sigils, this follower\n"
     "mutters prayers under their breath without pause.\n"
     "A short club hangs at their waist, wrapped in old cloth.\n"
     "Their devotion has hardened into something close to madness.\n"},
    {cultist, "indoctrinated", "cultist indoctrinated",
     "This one's eyes are vacant, pupils dilated to unnatural size. They move\n"
     "as if in a dream, slow and deliberate, without a flicker of doubt.\n"
     "Their lips move silently, repeating the same words over and over.\n"
     "Nothing you could say would reach them now.\n"},
    {cultist, "fanatic", "cultist fanatic",
     "Wild-eyed and foam-flecked, the fanatic screams praises to the void.\n"
     "Self-inflicted cuts cover their arms in neat, ritual rows.\n"
     "They wave a jagged blade above their head with reckless joy.\n"
     "They welcome death as long as it comes in the void's name.\n"},
    {cultist, "slaver", "cultist slaver",
     "Clad in reinforced leather and iron-studded robes, this cultist carries\n"
     "heavy chains and manacles looped over one shoulder.\n"
     "A weighted net hangs from their belt beside a cruel hooked whip.\n"
     "They look at you the way a trader looks at goods.\n"},
    {cultist, "doomsayer", "cultist doomsayer",
     "Ragged robes hang from a gaunt frame as the doomsayer raises skeletal\n"
     "arms to the sky and howls of the end of all things.\n"
     "Their voice is hoarse from endless preaching.\n"
     "Each word seems to weigh on your heart like a stone.\n"},
    {cultist, "organ collector", "cultist organ collector",
     "A blood-stained apron covers dark robes; leather pouches and glass jars\n"
     "hang from a belt, some of them filled with things best not named.\n"
     "A set of thin, gleaming knives is strapped across their chest.\n"
     "They study you with a cold, professional interest.\n"},
    {cultist, "leader", "cultist leader",
     "Robed in deep crimson trimmed with silver runes, the leader stands tall\n"
     "and calm among the chaos of their followers.\n"
     "A ceremonial blade rests at their side, its hilt set with a black gem.\n"
     "When they speak, the others fall silent at once.\n"},
    {cultist, "dark prophet", "cultist dark prophet",
     "Veiled in shifting shadows that cling like smoke, the dark prophet's\n"
     "face is never quite clear, always just out of focus.\n"
     "Their voice seems to come from everywhere at once.\n"
     "You feel they have already seen how you will die.\n"},
    {cultist, "puppet master", "cultist puppet master",
     "Thin silver threads extend from the puppet master's fingertips, glinting\n"
     "in the light and vanishing into the air around them.\n"
     "Their fingers twitch and dance as if playing an unseen instrument.\n"
     "You have the terrible feeling that some of those threads lead to you.\n"},
    {mbeast, "slime", "slime",
     "A quivering, translucent blob of viscous ooze pulses slowly across the ground.\n"
     "Half-dissolved bones and pebbles float within its jelly-like body.\n"
     "Where it has passed, the ground smokes faintly.\n"},
    {mbeast, "greater slime", "greater slime",
     "Larger and more vibrant than a common slime, this greater ooze shimmers\n"
     "with shifting colours, swallowing everything in its path.\n"
     "It splits and rejoins itself as it moves, never quite the same shape twice.\n"},
    {mbeast, "minotaur", "minotaur",
     "A towering bull-headed humanoid snorts steam from flared nostrils.\n"
     "Its horns are long and scarred, one of them tipped with iron.\n"
     "It hefts a double-headed axe as tall as a man.\n"
     "It paws the ground, ready to charge.\n"},
    {mbeast, "harpy", "harpy",
     "A winged horror with a woman's face and taloned bird legs circles overhead.\n"
     "Its feathers are greasy and matted, and it shrieks with a voice like tearing cloth.\n"
     "Its talons are long and hooked, made to snatch and rend.\n"},
    {mbeast, "medusa", "medusa",
     "Serpentine locks writhe and hiss around a beautiful yet deadly face.\n"
     "Her scaled lower body coils and uncoils as she moves.\n"
     "You feel your limbs grow heavy as her gaze lingers on you.\n"},
    {mbeast, "gargoyle", "gargoyle",
     "Stone-like skin cracks as the gargoyle stirs from its perch.\n"
     "Its bat-like wings unfold with a sound like grinding rock.\n"
     "Its grin is carved into its face, and it never changes.\n"},
    {mbeast, "werewolf", "werewolf",
     "A hulking, furred beast stands on hind legs, muzzle drawn back in a snarl.\n"
     "Tatters of human clothing still hang from its twisted body.\n"
     "Its yellow eyes hold a flicker of something that was once a person.\n"},
    {mbeast, "sentient tree", "sentient tree",
     "Ancient bark twists into a vaguely humanoid form; branches serve as arms.\n"
     "Two knots in its trunk glow with a soft green light, like eyes.\n"
     "Its roots tear free of the ground with each slow, creaking step.\n"},
    {mbeast, "hill giant", "hill giant",
     "A colossal brute lumbers forward, club fashioned from a felled tree.\n"
     "Its clothes are crude hides stitched together with rope.\n"
     "It smells of sweat and smoke, and it is clearly very hungry.\n"},
    {mbeast, "mountain giant", "mountain giant",
     "Even taller than its hill kin, this giant's skin resembles cracked granite.\n"
     "Snow and ice cling to its shoulders and its beard of grey lichen.\n"
     "The ground shakes beneath every one of its steps.\n"},
    {demon, "imp", "imp",
     "A small, red-skinned imp skitters about on cloven hooves, bat-like wings\n"
     "twitching as it hops from perch to perch.\n"
     "It giggles to itself, a high and nasty sound.\n"
     "Its tail ends in a barbed tip that drips with something foul.\n"
     "It is small, but it is never alone for long.\n"},
    {demon, "flame sprite", "flame sprite",
     "A fist-sized orb of living fire dances in the air, trailing sparks and\n"
     "smoke wherever it darts.\n"
     "The air around it shimmers with heat.\n"
     "It crackles and hisses like a log on a fire, almost like laughter.\n"},
    {demon, "hell hound", "hell hound",
     "A massive, coal-black hound with glowing ember eyes growls low.\n"
     "Smoke curls from its nostrils, and its breath smells of brimstone.\n"
     "Its paws leave scorched prints on the ground.\n"
     "Its jaws could snap a man's leg like a twig.\n"},
    {demon, "fiend", "fiend",
     "A hulking, horned fiend stands on cloven hooves, leathery wings half-\n"
     "spread behind it as it glares down at you.\n"
     "Its claws are black and long, its skin the colour of dried blood.\n"
     "It speaks a single word you do not know, and your skin crawls.\n"},
    {demon, "infernal warrior", "infernal warrior",
     "Clad in blackened plate armour etched with infernal sigils, this warrior\n"
     "carries a serrated blade that glows like iron fresh from the forge.\n"
     "Heat pours from the joints of its armour.\n"
     "It moves with the discipline of a soldier from a burning army.\n"},
    {demon, "hell stalker", "hell stalker",
     "A lean, shadowy predator moves with unnatural silence. Its skin is\n"
     "dark and smooth, drinking in the light around it.\n"
     "Long, curved claws extend from its fingers, silent as they move.\n"
     "You only see it because it wants to be seen.\n"},
    {demon, "inferno mage", "inferno mage",
     "Robed in smoldering cloth that never quite catches fire, the inferno\n"
     "mage raises hands wreathed in dancing flame.\n"
     "Its face is hidden behind a mask of molten gold.\n"
     "The air tastes of ash whenever it speaks.\n"},
    {demon, "demon knight", "demon knight",
     "Towering in blackened demonic plate armour adorned with skulls and\n"
     "spikes, the demon knight hefts a burning greatsword.\n"
     "Its helm is shaped like a snarling beast, its visor glowing red.\n"
     "It salutes you with mocking courtesy before it strikes.\n"},
    {demon, "abyss sorcerer", "abyss sorcerer",
     "Draped in robes that seem woven from living shadow, the abyss sorcerer\n"
     "floats a hand's breadth above the ground.\n"
     "Whispers from somewhere far below follow its every gesture.\n"
     "Dark runes circle slowly around its outstretched hands.\n"
     "Looking at it for too long makes your head ache.\n"},
    {demon, "demon noble", "demon noble",
     "A colossal figure of pure malice towers over the battlefield.\n"
     "Its crown of horns is hung with chains of gold and bone.\n"
     "Lesser demons cower and bow wherever its burning eyes fall.\n"
     "It holds a staff of black iron topped with a weeping red gem.\n"
     "It regards you with the amused contempt of a king for an insect.\n"},
    {humanoid, "bandit", "bandit",
     "A lean, weathered figure in mismatched leather and patched cloth\n"
     "watches you with a hungry, calculating look.\n"
     "A short sword hangs at their hip, its grip wrapped in dirty cloth.\n"
     "They seem more interested in your purse than your life, for now.\n"},
    {humanoid, "brigand", "brigand",
     "Rougher and more scarred than a common bandit, this brigand wears\n"
     "a battered breastplate and carries a heavy axe.\n"
     "A dozen notches are carved into the axe's haft.\n"
     "They have done this many times before, and it shows.\n"},
    {humanoid, "dark dwarf", "dark dwarf",
     "Stocky and broad-shouldered, the dark dwarf's skin is ashen gray,\n"
     "its beard braided with iron rings and bits of black stone.\n"
     "It carries a heavy pick that doubles as a weapon.\n"
     "Its eyes glint red in the dim light, used to the deep places of the world.\n"},
    {humanoid, "dark elf", "dark elf",
     "Lithe and graceful, the dark elf moves with predatory silence.\n"
     "Its skin is the colour of midnight and its hair white as bone.\n"
     "A slender blade and a small hand crossbow rest ready at its sides.\n"
     "It smiles thinly, as if it knows a secret about you.\n"},
    {humanoid, "ogre", "ogre",
     "A massive, lumbering brute towers over most foes, skin a mottled\n"
     "yellow-green and covered in warts and old scars.\n"
     "It drags a huge wooden club behind it.\n"
     "Its small eyes are dull, but its strength is terrible.\n"},
    {humanoid, "ogre brute", "ogre brute",
     "Even bulkier than a standard ogre, this brute's arms are thick as\n"
     "tree trunks and covered in crude tattoos.\n"
     "It wears an iron collar, the chain long since broken.\n"
     "It roars and beats its chest, eager to smash something.\n"},
    {humanoid, "ogre warrior", "ogre warrior",
     "Clad in scavenged plate and chain, this ogre warrior hefts a\n"
     "great cleaver made from a cart's axle and a blade of rough iron.\n"
     "It moves with more skill than most of its kind.\n"
     "A row of skulls hangs from its belt as trophies.\n"},
    {humanoid, "ogre mage", "ogre mage",
     "A rare, hulking figure draped in tattered furs and rune-etched bones.\n"
     "Its blue-tinged skin is marked with glowing tattoos.\n"
     "It holds a staff made from a giant's thigh bone.\n"
     "Its eyes are far sharper and more cunning than an ogre's should be.\n"},
    {humanoid, "ogre warlord", "ogre warlord",
     "This towering ogre wears a cloak made from enemy banners and a crown\n"
     "of bent swords hammered together.\n"
     "Its great maul is studded with the teeth of its foes.\n"
     "Other ogres fall silent and obey when it bellows.\n"},
    {humanoid, "ogre king", "ogre king",
     "A colossus among ogres, clad in looted royal armour reforged with\n"
     "crude iron to fit its enormous frame.\n"
     "A throne's worth of gold hangs about it in chains and rings.\n"
     "It looks upon you as one more thing to be taken.\n"},
    {manimal, "angry boar", "angry boar",
     "A massive, bristling boar lowers its head, razor-sharp tusks gleaming.\n"
     "Its small eyes are red with fury and it snorts loudly.\n"
     "Its hooves churn the earth as it prepares to charge.\n"
     "Its thick hide is covered in scars from many fights.\n"},
    {manimal, "raging bear", "raging bear",
     "A colossal bear rears up on hind legs, roaring loud enough to shake leaves\n"
     "from the trees around it.\n"
     "Its claws are as long as daggers and its fur is matted with blood.\n"
     "Whatever angered it, it now blames you.\n"},
    {manimal, "drop bear", "drop bear",
     "A compact, muscular bear-like creature clings silently to a high branch,\n"
     "its grey fur blending with the bark.\n"
     "Its claws dig deep into the wood as it waits.\n"
     "Its eyes follow every step you take beneath it.\n"},
    {manimal, "wild tiger", "wild tiger",
     "A sleek, powerful tiger pads forward with liquid grace, orange-and-black\n"
     "stripes rippling over its muscles.\n"
     "Its golden eyes never leave you.\n"
     "A low rumble rolls from deep in its chest.\n"},
    {manimal, "bloodeye wolf", "bloodeye wolf",
     "A lean, sinewy wolf with crimson-glowing eyes stalks through the underbrush.\n"
     "Its grey fur bristles along its spine and its lips curl back from long fangs.\n"
     "Somewhere nearby its pack answers its low growl.\n"
     "It circles you, waiting for a moment of weakness.\n"},
    {manimal, "ael crocodile", "ael crocodile",
     "An enormous crocodile lies half-submerged, armoured hide glistening like wet\n"
     "stone in the murky water.\n"
     "Only its eyes and nostrils break the surface.\n"
     "Its jaws could crush a horse with a single bite.\n"},
    {manimal, "venom serpent", "venom serpent",
     "A thick, sinuous serpent coils among rocks or branches, scales shifting\n"
     "between green and black as it moves.\n"
     "Its forked tongue flicks out, tasting the air for you.\n"
     "Drops of venom glisten on its long fangs.\n"},
    {manimal, "giant crab", "giant crab",
     "A hulking crab the size of a horse scuttles sideways, armoured carapace\n"
     "crusted with barnacles and seaweed.\n"
     "Its great claws snap open and shut with a loud clack.\n"
     "Its stalked eyes swivel to follow you.\n"},
    {manimal, "giant toad", "giant toad",
     "A grotesque, warty toad the size of an ox squats heavily, throat pulsing.\n"
     "Slime drips from its mottled skin onto the ground.\n"
     "Its long, sticky tongue lashes out at anything that moves.\n"
     "It blinks slowly, unbothered, and very hungry.\n"},
    {manimal, "huge spider", "huge spider",
     "A monstrous spider the size of a pony crouches in the shadows, eight\n"
     "glittering eyes fixed upon you.\n"
     "Thick webs stretch between the trees around it, heavy with wrapped shapes.\n"
     "Its fangs drip with venom as it creeps closer.\n"},
});

// Stops the build when a row is added or dropped without changing this number. The sum is three
// families of four kinds (rat, goblin, troll), which is 12, plus seven families of ten, which is
// 70, giving 82. It checks the count alone: two swapped rows, or one row repeated in place of
// another, still pass, so the family and kind order has to be kept by hand.
static_assert(rows.size() == 82);

}  // namespace

// Returns a read-only view of the table, not a copy, with the rows in the order written above. The
// table has static storage, so the view and the strings in it stay valid for the whole run and the
// caller has nothing to free. Because the rows are compile-time constants, the function can also
// be called while other files' globals are still being set up.
std::span<const CreatureLookRow> creature_look_rows() { return rows; }
