// The spells, shots and spit that creatures land on the player from range: the texts that continue the attacker's line.
#include "combat/combat_actions.h"
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"

namespace {

// Keeps the wound texts for five ranged attacks on the player and narrates them on request. Each
// array of cells feeds one NarrationTable, which adds a name, an attack kind, player_record and a
// variant store, and a compile-time check follows each table. The functions at the end hand their
// table to narrate: four go through narrate_then_check, which then runs player_damage_taken_check,
// while the chaos one calls narrate alone. Each text opens with a backspace, so the attacker's
// line has to be the last output, still without its newline, when one of these functions runs.
constexpr std::array<Variant, 8> player_necrotic_cells{{
    {{
        {"\b, a bolt of violet necromantic energy glances your shoulder, leaving an icy burn that numbs the skin.\n"},
        {"\b, violet flames sear across your ribs; the freezing spell sinks into bone and makes you wince.\n"},
        {"\b, a lance of dark magic punches through your side, frost-blackened flesh cracking as you gasp.\n"},
        {"\b, necrotic fire engulfs your arm; muscle withers and veins blacken beneath the skeleton mage's spell.\n"},
        {"\b, a final surge of death magic slams into your chest; your heart stutters as cold oblivion claims you.\n"},
        {"\b, the skeleton mage's last bolt consumes your fallen body in violet flame, leaving only charred bone.\n"},
    }},
    {{
        {"\b, a shard of shadow slices your cheek, leaving a line of frost.\n"},
        {"\b, a burst of grave-cold sears your ribs; your fingers ache.\n"},
        {"\b, a skull of green energy explodes on your side, tearing flesh.\n"},
        {"\b, grave magic coils around your torso; each breath draws frost.\n"},
        {"\b, the mage's killing spell stops your heart; darkness claims you.\n"},
        {"\b, the skeleton mage's spell rots your fallen corpse to grey dust.\n"},
    }},
    {{
        {"\b, green spellfire licks your forearm, leaving a tingling burn.\n"},
        {"\b, dark force hammers your arm; pain blooms cold beneath the skin.\n"},
        {"\b, chains of shadow lash your leg; the skin splits and blackens.\n"},
        {"\b, the spell blooms in your chest; your blood runs thick and cold.\n"},
        {"\b, a last bolt stills your heart; cold oblivion claims you.\n"},
        {"\b, green fire consumes your remains, leaving blackened bone.\n"},
    }},
    {{
        {"\b, a freezing orb grazes your hip, frost gathering on the skin.\n"},
        {"\b, a splinter of shadow pierces your shoulder; frost creeps in.\n"},
        {"\b, a bolt of death magic slams your shoulder; the bone creaks.\n"},
        {"\b, the curse finds your lungs; you choke on grave-cold air.\n"},
        {"\b, the spell closes around your heart; darkness takes you.\n"},
        {"\b, the mage's magic withers your fallen body to dry bone and dust.\n"},
    }},
    {{
        {"\b, a whispering magic bolt clips your wrist, leaving a cold sting.\n"},
        {"\b, violet light forks into your side; the flesh goes grey.\n"},
        {"\b, death magic spears through your flank; the flesh withers.\n"},
        {"\b, shadow wraps your ribs and squeezes until the bone groans.\n"},
        {"\b, death magic floods your chest; your heart stops.\n"},
        {"\b, necrotic flame devours your corpse, leaving only scattered ash.\n"},
    }},
    {{
        {"\b, a cold purple spark kisses your neck, leaving a faint chill.\n"},
        {"\b, a cold orb bursts against your chest; needles of ice stab in.\n"},
        {"\b, a violet lance punches through your side, burning with cold.\n"},
        {"\b, dark energy coils around your throat; your vision greys.\n"},
        {"\b, a final curse pierces your heart; your last warmth fades away.\n"},
        {"\b, the skeleton mage's final spell turns your remains to dust.\n"},
    }},
    {{
        {"\b, necrotic dart grazes your thigh, leaving a stinging grey welt.\n"},
        {"\b, the mage's curse strikes your hip; you shudder with the chill.\n"},
        {"\b, a spectral skull explodes on your arm, leaving it frozen raw.\n"},
        {"\b, necrotic frost engulfs your arm; the flesh withers to the bone.\n"},
        {"\b, the mage's last spell crushes your heart; darkness falls.\n"},
        {"\b, a shroud of shadow settles on your corpse, leaving only bone.\n"},
    }},
    {{
        {"\b, a faint wisp of shadow brushes your hand; you shiver.\n"},
        {"\b, necrotic sparks sear your back; the skin puckers and greys.\n"},
        {"\b, a necrotic spear drives into your thigh; your knees buckle.\n"},
        {"\b, the spell blooms in your belly; rot spreads under the skin.\n"},
        {"\b, a final spear of shadow stops your heart; oblivion claims you.\n"},
        {"\b, the mage's curse crumbles your fallen body to dust and bone.\n"},
    }},
}};

// clang-format off
constexpr std::array<Variant, 8> player_energy_cells{{
    {{
        {"\b, a bolt of magic glances your shoulder\n", "raw energy crackles across your skin, leaving a stinging burn that lingers with sharp heat,\n", "you flinch but shake it off quickly, steadying yourself for the next attack.\n"},
        {"\b, searing energy lashes across your ribs\n", "heat sinks deep into muscle and bone, forcing a sharp wince as pain radiates outward,\n", "you stagger half a step, gritting teeth while the burn continues to throb.\n"},
        {"\b, a lance of arcane force punches your side\n", "skin blisters instantly from the impact, raw power driving you back a few steps,\n", "you gasp clutching the wound as the magical heat pulses beneath your armour.\n"},
        {"\b, magical fire engulfs your arm\n", "muscle chars under the relentless spell, burning pain spreading up to the shoulder,\n", "you drop to one knee, arm trembling while the fire continues to smolder.\n"},
        {"\b, a final surge of power slams your chest\n", "your heart falters under the crushing magical force, breath stolen in an instant,\n", "you collapse forward, darkness closing in as the spell overwhelms you.\n"},
        {"\b, the ogre mage's last spell consumes your body\n", "crackling energy tears through flesh and bone, reducing you to ash in moments,\n", "only scorched remains and fading sparks mark where you fell.\n"},
    }},
    {{
        {"\b, a shard of energy slices your cheek\n", "energy crackles over the skin, leaving a thin line of heat,\n", "you hiss in pain but stay on your feet.\n"},
        {"\b, arcane force hammers your ribs\n", "heat spreads through the muscle until your fingers ache,\n", "you stagger as the pain spreads.\n"},
        {"\b, a skull of arcane fire explodes against your side\n", "flesh tears and blisters as you stagger,\n", "you cry out and stagger back.\n"},
        {"\b, arcane power coils around your torso\n", "each breath drags heat into your lungs,\n", "you drop to one knee, shaking with pain.\n"},
        {"\b, the ogre mage's killing spell strikes your heart\n", "your heart stops under the crushing force,\n", "your body collapsing lifeless to the ground.\n"},
        {"\b, the ogre mage's spell burns your fallen body\n", "burning energy scorches the corpse to ash,\n", "only scorched remains mark where you fell.\n"},
    }},
    {{
        {"\b, burning magic licks your forearm\n", "a quick sting of heat spreads along the skin,\n", "you shrug it off and raise your guard.\n"},
        {"\b, a fork of energy forks into your arm\n", "pain blooms hot beneath the skin,\n", "you wince and clutch the wound.\n"},
        {"\b, chains of energy lash your leg\n", "the skin splits and blackens under the force,\n", "you stumble, clutching the wound.\n"},
        {"\b, the spell blooms in your chest\n", "your blood runs hot and thick in your veins,\n", "you struggle to stay on your feet.\n"},
        {"\b, a last bolt of power stills your heart\n", "the last strength leaves your limbs at once,\n", "you fall and darkness takes you.\n"},
        {"\b, a last burst of arcane fire consumes your remains\n", "arcane fire reduces the remains to cinders,\n", "only ash and fading sparks remain.\n"},
    }},
    {{
        {"\b, a searing orb grazes your hip\n", "the skin tingles and reddens under the touch,\n", "you wince and shake out the sting.\n"},
        {"\b, a burst of power sears your shoulder\n", "the burn digs into the flesh,\n", "you grit your teeth against the burn.\n"},
        {"\b, a bolt of raw power slams your shoulder\n", "bone creaks under the crushing power,\n", "you gasp as the pain grows.\n"},
        {"\b, the magic finds your lungs\n", "you choke on air that tastes of smoke,\n", "you gasp for air that will not come.\n"},
        {"\b, the spell closes around your heart\n", "your breath stops as the power takes you,\n", "you crumple as the world goes dark.\n"},
        {"\b, the ogre mage's magic scorches your corpse\n", "the power scatters flesh and bone alike,\n", "nothing but scattered cinders is left.\n"},
    }},
    {{
        {"\b, a whispering bolt clips your wrist\n", "the light spark stings and then fades,\n", "you grit your teeth and press on.\n"},
        {"\b, the ogre mage's spell strikes your side\n", "the skin reddens and throbs with heat,\n", "you shudder but hold your ground.\n"},
        {"\b, a spear of magic drives into your flank\n", "the flesh smokes and blisters around the wound,\n", "you reel from the force of it.\n"},
        {"\b, energy wraps your ribs and squeezes\n", "bone groans beneath the ogre mage's spell,\n", "you sag, barely holding on.\n"},
        {"\b, raw magic floods your chest\n", "your heart gives out in a single beat,\n", "your body collapsing lifeless to the ground.\n"},
        {"\b, crackling flame devours your fallen body\n", "flame leaves only blackened bone,\n", "only blackened bone remains where you fell.\n"},
    }},
    {{
        {"\b, a spark of magic kisses your neck\n", "warmth prickles over the skin for a moment,\n", "you flinch but keep your footing.\n"},
        {"\b, a crackling orb bursts against your chest\n", "needles of force drive into the muscle,\n", "you stumble half a step back.\n"},
        {"\b, a lance of force punches through your side\n", "fire burns inside the wound,\n", "you double over, fighting for breath.\n"},
        {"\b, raw force coils around your throat\n", "your vision greys at the edges,\n", "you clutch your throat and reel.\n"},
        {"\b, a final surge of power slams your heart\n", "the force steals your last breath,\n", "you sink down and breathe no more.\n"},
        {"\b, the ogre mage's final spell blasts your remains\n", "the blast turns the remains to dust,\n", "only dust drifts where you lay.\n"},
    }},
    {{
        {"\b, a dart of magic grazes your thigh\n", "a faint burn lingers where it touched,\n", "you rub the spot and ready yourself.\n"},
        {"\b, raw magic pierces your hip\n", "a deep ache spreads from the blow,\n", "you gasp as the heat throbs.\n"},
        {"\b, a burst of arcane flame explodes on your arm\n", "the skin is left raw and smoking,\n", "you sway, barely keeping your feet.\n"},
        {"\b, magical fire engulfs your arm\n", "the flesh chars down toward the bone,\n", "you drop your guard, arm trembling.\n"},
        {"\b, the ogre mage's last spell crushes your chest\n", "your legs fold beneath you,\n", "your body collapsing lifeless to the ground.\n"},
        {"\b, a storm of sparks settles over your corpse\n", "sparks eat away what is left of you,\n", "only smoke rises where you fell.\n"},
    }},
    {{
        {"\b, a wisp of magic brushes your hand\n", "a faint heat shivers across you,\n", "you step back and steady yourself.\n"},
        {"\b, searing sparks strike your back\n", "the skin blisters along the wound,\n", "you curse under your breath and steady yourself.\n"},
        {"\b, a spear of crackling light drives into your thigh\n", "your knees buckle from the force,\n", "you fall to one knee and rise again.\n"},
        {"\b, the spell blooms in your belly\n", "heat spreads under the skin as you reel,\n", "you stagger, close to collapse.\n"},
        {"\b, a final spear of energy stops your heart\n", "your heart falters and stops,\n", "your body collapsing lifeless to the ground.\n"},
        {"\b, the ogre mage's power crumbles your fallen body\n", "the body crumbles into ash,\n", "only a heap of ash remains.\n"},
    }},
}};
// clang-format on

constexpr std::array<Variant, 5> player_phase_pistol_cells{{
    {{
        {"\b, a phase pistol shot grazes your arm, the energy pulse leaving a faint burn \nthat tingles as your skin prickles slightly.\n"},
        {"\b, a phase pistol blast hits your shoulder, the searing energy scorching your skin \nas you wince from the sharp, electric sting.\n"},
        {"\b, a phase pistol shot strikes your side, the burning pulse sizzling flesh \nas the faint hum of energy lingers in the air.\n"},
        {"\b, a phase pistol blast hits your thigh, the intense energy burn making you stagger, \nyour skin crackling under phase pistol's power.\n"},
        {"\b, a phase pistol shot sears your calf, the agonizing energy pulse scorching deep \nas you struggle to stand, barely holding on.\n"},
        {"\b, a final phase pistol blast engulfs your chest, the overwhelming energy surge \nvaporizing tissue as you collapse into darkness.\n"},
    }},
    {{
        {"\b, a phase pistol shot clips your cheek, the pulse singeing your skin \nas you flinch from Corvin Slate's precise attack.\n"},
        {"\b, a phase pistol blast sears your forearm, burning your sleeve \nas you grit your teeth against the pain.\n"},
        {"\b, a phase pistol shot engulfs your hip, burning a smoking hole \nas the hum of energy lingers in the air.\n"},
        {"\b, a phase pistol blast hits your upper arm, the energy tearing muscle \nas you drop to one knee.\n"},
        {"\b, a phase pistol shot strikes your lower back, searing your spine \nas you sway, barely conscious.\n"},
        {"\b, a phase pistol blast slams into your throat, disintegrating flesh \nas you fall, consumed by Corvin Slate's deadly aim.\n"},
    }},
    {{
        {"\b, a phase pistol shot skims your forehead, leaving a red welt \nas you flinch from Corvin Slate's precise attack.\n"},
        {"\b, a phase pistol blast engulfs your shoulder, scorching the muscle \nas the smell of burnt cloth fills the air.\n"},
        {"\b, a phase pistol shot hits your side, the pulse scorching flesh raw \nas you stagger from the impact.\n"},
        {"\b, a phase pistol blast strikes your leg, the burn searing to the bone \nas your leg gives way beneath you.\n"},
        {"\b, a phase pistol shot slams into your chest, searing flesh and bone \nas you struggle to stay standing.\n"},
        {"\b, a phase pistol blast sears your gut, the energy vaporizing you \nas you fall, consumed by Corvin Slate's deadly aim.\n"},
    }},
    {{
        {"\b, a phase pistol shot grazes your ear, leaving a faint, tingling burn \nas you flinch from Corvin Slate's precise attack.\n"},
        {"\b, a phase pistol blast hits your hand, the blast numbing your fingers \nas you clutch the smoking wound.\n"},
        {"\b, a phase pistol shot strikes your side, the beam blackening the skin \nas you double over in pain.\n"},
        {"\b, a phase pistol blast slams into your knee, burning the joint \nas you barely keep your footing.\n"},
        {"\b, a phase pistol shot sears your neck, the beam scorching your throat \nas your vision swims and darkens.\n"},
        {"\b, a phase pistol blast engulfs your heart, disintegrating it \nas you fall, consumed by Corvin Slate's deadly aim.\n"},
    }},
    {{
        {"\b, a glancing phase pistol shot catches your arm, leaving a scorch \nas your skin prickles with the heat.\n"},
        {"\b, a phase pistol blast strikes your shoulder, blistering the skin \nas the pain spreads up your arm.\n"},
        {"\b, a phase pistol shot clips your elbow, the sharp energy pulse making you wince \nas your skin sizzles in pain, is that burnt chicken you smell?\n"},
        {"\b, a phase pistol blast sears your foot, the heat making you stumble \nas you limp back, gasping.\n"},
        {"\b, a phase pistol shot engulfs your side, burning deep into your ribs \nas you barely keep your feet.\n"},
        {"\b, a final phase pistol blast hits your back, vaporizing your spine \nas your body disintegrates, consumed by Corvin Slate's deadly aim.\n"},
    }},
}};

// The text is split around inserted_word, and the fixed parts carry the spaces, the article "the"
// and, in all but the first entry, the possessive ending. The word must therefore be a bare
// singular noun: "spider" gives "a glob of acid spit from the spider splashes your arm", while "a
// spider" would read "from the a spider". Some entries name no attacker and read the same for any
// word. Unlike in the necrotic and energy cells, the fifth entry leaves the player barely holding
// on and the sixth is the death.
constexpr std::array<Variant, 5> player_acid_cells{{
    {{
        {"\b, a glob of acid spit from the ", inserted_word,
         " splashes your arm, its corrosive burn \nstinging as your skin reddens and blisters slightly.\n"},
        {"\b, acid spit hits your shoulder, the searing pain bubbling your skin as \nthe acrid stench makes you gag in discomfort.\n"},
        {"\b, acid spit splatters across your side, the burning agony eating into your flesh, \nits foul odor mixing with the smell of scorched skin.\n"},
        {"\b, acid spit strikes your thigh, the corrosive burn gnawing deep as you stagger, \nyour skin sizzling under the ",
         inserted_word, "'s vile attack.\n"},
        {"\b, acid spit coats your calf, the excruciating burn melting flesh as you teeter, \nbarely able to stand against the ",
         inserted_word, "'s onslaught.\n"},
        {"\b, a final blast of acid spit engulfs your chest, the corrosive agony overwhelming \nas your body dissolves, and death claims you in darkness.\n"},
    }},
    {{
        {"\b, acid spit grazes your cheek, the acid stinging the skin \nas the smell of burnt skin rises under the ",
         inserted_word, "'s vile attack.\n"},
        {"\b, acid spit hits your forearm, the pain bubbling your skin \nas the acrid stench makes you gag under the ",
         inserted_word, "'s venom.\n"},
        {"\b, acid spit splatters across your hip, the burn eating flesh \nits foul odor mixing with scorched skin.\n"},
        {"\b, acid spit strikes your upper arm, the burn gnawing deep \nas you drop to one knee.\n"},
        {"\b, acid spit coats your lower back, the burn melting flesh \nas you sway, barely standing.\n"},
        {"\b, acid spit engulfs your throat, the agony overwhelming \nas your body dissolves, and death claims you under the ",
         inserted_word, "'s deadly embrace.\n"},
    }},
    {{
        {"\b, acid spit clips your forehead, its burn tingling on the skin \nand blisters slightly under the ",
         inserted_word, "'s toxic assault.\n"},
        {"\b, acid spit hits your shoulder, the acid eating your sleeve \nas you wince from the sting.\n"},
        {"\b, acid spit splatters across your side, the acid searing deep \nas you stagger from the pain.\n"},
        {"\b, acid spit strikes your leg, the acid eating toward the bone \nas your leg gives way under the ",
         inserted_word, "'s vile attack.\n"},
        {"\b, acid spit coats your chest, the acid eating into your spine \nas you struggle to stay upright.\n"},
        {"\b, acid spit engulfs your gut, the acid dissolving flesh and bone \nas you fall into darkness under the ",
         inserted_word, "'s deadly darkness.\n"},
    }},
    {{
        {"\b, acid spit skims your ear, the sting spreading over the skin \nleaving an angry red mark under the ",
         inserted_word, "'s toxic spray.\n"},
        {"\b, acid spit hits your hand, the burn hissing as it bites in \nas the stench makes your eyes water under the ",
         inserted_word, "'s venom.\n"},
        {"\b, acid spit splatters across your side, the burn gnawing flesh \nas you clutch the smoking wound.\n"},
        {"\b, acid spit strikes your knee, the burn crippling the joint \nas you limp, barely standing under the ",
         inserted_word, "'s lethal strike.\n"},
        {"\b, acid spit coats your neck, the burn searing your chest raw \nas your vision swims.\n"},
        {"\b, acid spit engulfs your heart, the burn eating through your gut \nas you fall and the ", inserted_word,
         "'s venom claims you.\n"},
    }},
    {{
        {"\b, a glancing splash of acid spit catches your arm, prickling \nas the sting fades slowly.\n"},
        {"\b, acid spit hits your shoulder, blistering the skin \nand the pain spreads.\n"},
        {"\b, acid spit splatters across your elbow, the burn stinging \nas you double over in pain under the ",
         inserted_word, "'s toxic spittle.\n"},
        {"\b, acid spit strikes your foot, the acid melting your boot \nas you barely keep your feet.\n"},
        {"\b, acid spit coats your side, the acid scorching your throat \nas you teeter on collapse.\n"},
        {"\b, a final blast of acid spit engulfs your back, burning inward \nas death takes you under the ",
         inserted_word, "'s assault.\n"},
    }},
}};

// Counting from one, variants two, four and six differ only in their first entry, and so do
// variants three, five and seven; entries two to six are repeated word for word within each group.
// A wording change to a shared entry has to be made in all three places to keep the group alike.
// Variant one shares no entry with the others. As with the acid, the sixth entry is the death and
// the fifth still leaves the player alive. No entry names the attacker.
constexpr std::array<Variant, 7> player_chaos_cells{{
    {{
        {"\b across your arm chaos energy lashes out in twisting violet arcs\n",
         "reality warps briefly your skin ripples with unnatural patterns that burn and itch\n",
         "you stagger back gritting your teeth as the madness seeps into your flesh.\n"},
        {"\b across your chest chaotic tendrils writhe and strike in shifting colours\n",
         "your ribs ache as if something inside is trying to rearrange itself\n",
         "a wave of dizzying nausea rolls through you the world tilting for a sickening moment.\n"},
        {"\b into your side chaos erupts in a storm of fractured light and sound\n",
         "your vision swims with impossible shapes your bones feel momentarily liquid\n",
         "you grit your teeth against the pain as your body fights to remember its own shape.\n"},
        {"\b straight through your torso the chaotic blast tears reality apart\n",
         "flesh and bone twist in wrong directions screaming nerves firing in random patterns\n",
         "you nearly black out as the madness claws at the edges of your mind and body.\n"},
        {"\b across your face chaos energy rakes in screaming multicoloured claws\n",
         "your skin crawls and bubbles your thoughts fracture into jagged screaming shards\n",
         "you choke on a scream as the last threads of sanity strain against the onslaught.\n"},
        {"\b directly into your heart chaos consumes the final spark of your being\n",
         "reality collapses inward in a final kaleidoscope of impossible colours and sounds\n",
         "you dissolve into screaming nothingness leaving only echoes of madness behind.\n"},
    }},
    {{
        {"\b across your shoulder chaotic force slams in clashing colours\n",
         "your flesh ripples as if made of water and then sets again\n",
         "you shake your head and force the strangeness away.\n"},
        {"\b on your chest chaotic force hammers in waves of shifting light\n",
         "your ribs grind as if the bones are trading places\n", "you gasp as a wave of nausea rolls through you.\n"},
        {"\b into your side chaos bursts in a roar of broken colours\n",
         "your flesh bends in ways it should not and your bones hum\n",
         "you clutch your side as your body struggles to hold its shape.\n"},
        {"\b through your torso chaotic force rips a hole in the world\n",
         "your organs shift and twist as nerves scream in random bursts\n",
         "you sag forward the madness pressing on your mind.\n"},
        {"\b across your face chaos claws in shrieking colours\n",
         "your thoughts splinter into shards that cut and scream\n",
         "you sway barely conscious as your sanity frays.\n"},
        {"\b into your core chaos swallows the last spark of you\n",
         "your body unravels into noise and impossible light\n", "you are unmade and nothing of you remains.\n"},
    }},
    {{
        {"\b across your arm chaotic force lashes out in jagged crimson arcs\n",
         "the skin crawls with shifting patterns that sting and fade\n",
         "you wince and step back shaking off the odd sensation.\n"},
        {"\b on your ribs chaotic tendrils coil and strike in bright flashes\n",
         "your chest aches as if something inside is rearranging itself\n",
         "you reel as the world tilts beneath your feet.\n"},
        {"\b into your side chaos erupts in fractured light and sound\n",
         "your bones feel soft and your vision swims with strange shapes\n",
         "you grit your teeth as your body fights to stay whole.\n"},
        {"\b straight through your torso the chaotic blast tears reality open\n",
         "flesh and bone twist the wrong way and nerves fire at random\n",
         "you nearly black out as madness claws at your mind.\n"},
        {"\b across your face chaos rakes in screaming claws of colour\n",
         "your skin bubbles and your thoughts crack into jagged pieces\n",
         "you choke on a scream as the last of your sanity strains.\n"},
        {"\b directly into your heart chaos devours your final spark\n",
         "reality folds inward in a storm of impossible colours\n",
         "you dissolve into nothing leaving only echoes of madness.\n"},
    }},
    {{
        {"\b across your leg chaotic energy lashes out in green sparks\n",
         "your muscles twitch in patterns that are not your own\n", "you grit your teeth until the feeling passes.\n"},
        {"\b on your chest chaotic force hammers in waves of shifting light\n",
         "your ribs grind as if the bones are trading places\n", "you gasp as a wave of nausea rolls through you.\n"},
        {"\b into your side chaos bursts in a roar of broken colours\n",
         "your flesh bends in ways it should not and your bones hum\n",
         "you clutch your side as your body struggles to hold its shape.\n"},
        {"\b through your torso chaotic force rips a hole in the world\n",
         "your organs shift and twist as nerves scream in random bursts\n",
         "you sag forward the madness pressing on your mind.\n"},
        {"\b across your face chaos claws in shrieking colours\n",
         "your thoughts splinter into shards that cut and scream\n",
         "you sway barely conscious as your sanity frays.\n"},
        {"\b into your core chaos swallows the last spark of you\n",
         "your body unravels into noise and impossible light\n", "you are unmade and nothing of you remains.\n"},
    }},
    {{
        {"\b across your arm chaotic force slams down in broken light\n",
         "the air tastes of metal and your skin prickles with heat\n",
         "you stumble but keep your footing as the light fades.\n"},
        {"\b on your ribs chaotic tendrils coil and strike in bright flashes\n",
         "your chest aches as if something inside is rearranging itself\n",
         "you reel as the world tilts beneath your feet.\n"},
        {"\b into your side chaos erupts in fractured light and sound\n",
         "your bones feel soft and your vision swims with strange shapes\n",
         "you grit your teeth as your body fights to stay whole.\n"},
        {"\b straight through your torso the chaotic blast tears reality open\n",
         "flesh and bone twist the wrong way and nerves fire at random\n",
         "you nearly black out as madness claws at your mind.\n"},
        {"\b across your face chaos rakes in screaming claws of colour\n",
         "your skin bubbles and your thoughts crack into jagged pieces\n",
         "you choke on a scream as the last of your sanity strains.\n"},
        {"\b directly into your heart chaos devours your final spark\n",
         "reality folds inward in a storm of impossible colours\n",
         "you dissolve into nothing leaving only echoes of madness.\n"},
    }},
    {{
        {"\b across your leg chaos energy lashes out in sickly gold spirals\n",
         "your skin shimmers and burns where the light touched it\n", "you hiss in pain and steady yourself.\n"},
        {"\b on your chest chaotic force hammers in waves of shifting light\n",
         "your ribs grind as if the bones are trading places\n", "you gasp as a wave of nausea rolls through you.\n"},
        {"\b into your side chaos bursts in a roar of broken colours\n",
         "your flesh bends in ways it should not and your bones hum\n",
         "you clutch your side as your body struggles to hold its shape.\n"},
        {"\b through your torso chaotic force rips a hole in the world\n",
         "your organs shift and twist as nerves scream in random bursts\n",
         "you sag forward the madness pressing on your mind.\n"},
        {"\b across your face chaos claws in shrieking colours\n",
         "your thoughts splinter into shards that cut and scream\n",
         "you sway barely conscious as your sanity frays.\n"},
        {"\b into your core chaos swallows the last spark of you\n",
         "your body unravels into noise and impossible light\n", "you are unmade and nothing of you remains.\n"},
    }},
    {{
        {"\b across your arm chaotic energy lashes out in silver threads\n",
         "tiny sparks dance under the skin and leave a dull ache\n", "you blink hard and ready yourself again.\n"},
        {"\b on your ribs chaotic tendrils coil and strike in bright flashes\n",
         "your chest aches as if something inside is rearranging itself\n",
         "you reel as the world tilts beneath your feet.\n"},
        {"\b into your side chaos erupts in fractured light and sound\n",
         "your bones feel soft and your vision swims with strange shapes\n",
         "you grit your teeth as your body fights to stay whole.\n"},
        {"\b straight through your torso the chaotic blast tears reality open\n",
         "flesh and bone twist the wrong way and nerves fire at random\n",
         "you nearly black out as madness claws at your mind.\n"},
        {"\b across your face chaos rakes in screaming claws of colour\n",
         "your skin bubbles and your thoughts crack into jagged pieces\n",
         "you choke on a scream as the last of your sanity strains.\n"},
        {"\b directly into your heart chaos devours your final spark\n",
         "reality folds inward in a storm of impossible colours\n",
         "you dissolve into nothing leaving only echoes of madness.\n"},
    }},
}};

// These four texts are followed by the player's damage-taken check.
void narrate_then_check(const NarrationTable& table, std::string_view word = {}) {
  // The text has to go out while the attacker's line is still open. On a terminal the leading
  // backspace moves the cursor onto the last character written, and the comma that follows
  // overwrites it: a line ending in "at you." becomes "at you, a bolt of magic glances your
  // shoulder". Had that line already ended in a newline, the backspace could not reach it. The
  // word defaults to an empty view, which suits tables without inserted_word. A string_view does
  // not own its characters, so the caller's text must stay alive during the call.
  narrate(table, word);
  // Runs after narrate has returned, so whatever the check does or prints comes after the wound
  // text. With the two calls swapped, any output from the check would land between the attacker's
  // line and its continuation, and the leading backspace would then eat into that output instead.
  // The check takes no argument and its result, if there is one, is not used here, so callers of
  // these functions learn nothing from it directly.
  player_damage_taken_check();
}

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default, so extern is what lets
// other source files refer to this table by name. The cells themselves stay in the unnamed
// namespace and are reached only through the table. They have static storage, so they last as long
// as the program does. The string spells the name of the function below that narrates the table;
// renaming that function does not change the string, so the two must be edited together. The texts
// speak of a skeleton mage, so they fit that attacker only.
extern constexpr NarrationTable player_necrotic{"player_necrotic_attack_messages", Attack::necrotic, player_record,
                                                VariantStore::local, player_necrotic_cells};
// Evaluated while compiling, so a table for which catalogued returns false stops the build and
// nothing is spent at run time. This works only while the table is a constant expression, which
// means that its cells, name and other arguments must be constants too. A text put together at run
// time cannot go into the cells; a part that varies has to go through inserted_word, as in the
// acid table.
static_assert(catalogued(player_necrotic));
// The energy cells hold three strings to an entry where the necrotic ones hold one. They are
// written to be read in order as three lines: the strike, its effect on the body, then the
// player's reaction. The second string ends in a comma because the third finishes its sentence, so
// a rewritten string has to fit its neighbours. Several entries name the ogre mage outright, so
// using this table for another caster would print the wrong attacker. As in the necrotic cells,
// the fifth entry kills and the sixth deals with the body.
extern constexpr NarrationTable player_energy{"player_energy_attack_messages", Attack::energy, player_record,
                                              VariantStore::local, player_energy_cells};
// Each table has its own assertion, as nothing here walks over all the tables together. A sixth
// table added to this group would go unchecked at this point until it got a line of its own.
static_assert(catalogued(player_energy));
// The phase pistol has five variants where the two tables above have eight, and NarrationTable
// accepts either, so the number of variants is not part of its type. It names hit_message_variant
// as its store where those two use local; the acid table names the same store and also has five
// variants, a match that ends if only one of the two arrays grows. Variants two to five mention
// Corvin Slate by name, so the table suits that one attacker. Line breaks sit inside the strings,
// after a trailing space, and are fixed whatever the screen width.
extern constexpr NarrationTable player_phase_pistol{"player_phase_pistol_attack_messages", Attack::phase_pistol,
                                                    player_record, VariantStore::hit_message_variant,
                                                    player_phase_pistol_cells};
// The assertion carries no message of its own, so a failed build points to this line and names the
// table in the expression. Keeping it directly under the definition makes it plain which cells or
// arguments to look at.
static_assert(catalogued(player_phase_pistol));
// Of the five tables, this is the only one whose cells use inserted_word, so it alone depends on a
// word supplied when it is narrated. That keeps it free of any fixed attacker name, and the same
// 30 entries can serve different spitting creatures. In all but the first entry of the first
// variant the word falls after the line break inside the text, so a long creature name lengthens
// the second line and leaves the first as written.
extern constexpr NarrationTable player_acid{"player_acid_attack_messages", Attack::acid, player_record,
                                            VariantStore::hit_message_variant, player_acid_cells};
// Only the table is passed to the check, and the attacker's word is not known until the game runs.
// A passing build therefore says nothing about how a particular word will read in these sentences;
// that still has to be judged from the text around each inserted_word.
static_assert(catalogued(player_acid));
// The chaos texts follow the backspace with a space where the other tables have a comma, so the
// last character of the attacker's line is blotted out and the sentence runs straight on: "lashes
// out." becomes "lashes out across your arm". The attacker's line therefore needs a verb that can
// take "across", "on", "into" or "through" after it. Each entry has three strings, each ending in
// a newline, with a full stop only at the end of the third. This is the only table here that names
// hit_variant_roll as its store.
extern constexpr NarrationTable player_chaos{"player_chaos_attack", Attack::chaos, player_record,
                                             VariantStore::hit_variant_roll, player_chaos_cells};
// The chaos table is held to the same compile-time check as the others even though its function
// does not go through narrate_then_check. The assertion concerns the data alone, so changing how
// the table is narrated neither needs nor affects this line.
static_assert(catalogued(player_chaos));

// Calls narrate directly, so no damage-taken check follows the chaos text, unlike the four
// functions below. A caller must not count on player_damage_taken_check having run when this
// returns. Routing it through narrate_then_check would add that call, and would run the check
// twice wherever a caller already makes it. No word is passed because no chaos entry has a place
// for one.
void player_chaos_attack() { narrate(player_chaos); }

// Leaves the word at its empty default, which is fine only because no necrotic entry contains
// inserted_word. If one were added, this call would have to pass a word as the acid function does,
// or the sentence would be given an empty name, as in "the 's spell".
void player_necrotic_attack_messages() { narrate_then_check(player_necrotic); }
// The three strings of the chosen entry belong to one hit, and the damage-taken check comes after
// narrate has dealt with the entry, not between its lines. For the fifth entry of the second
// variant the order is the spell striking the heart, the heart stopping, the body collapsing, and
// then the check.
void player_energy_attack_messages() { narrate_then_check(player_energy); }
// Nothing about the attacker is passed in, so the caller has to make sure that the shooter is the
// one the cells name. The function takes no hit details either; whatever narrate needs to pick a
// variant and an entry must already be in place before the call.
void player_phase_pistol_attack_messages() { narrate_then_check(player_phase_pistol); }
// Reads attacker_type_name from the shared narration state at the moment of the call, so it must
// already hold the type of the creature that spat; a value left from an earlier attacker would be
// printed as this one. With "spider" there, the fourth entry of the first variant ends "your skin
// sizzling under the spider's vile attack." An empty name would leave "under the 's vile attack."
// The name goes through narrate_then_check to narrate, and the check itself does not receive it.
void player_acid_attack_messages() { narrate_then_check(player_acid, narration.attacker_type_name); }
