// Every hit narration as the screen shows it, after its opening and with the longest name it can carry, fits 90 columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "combat/narration/narration_tables.h"
#include "tests/harness/line_widths.h"
#include "world/creature_kinds.h"

namespace {

// Given to the game word for word, though wider than the listing once the opening and the name stand before them.
constexpr std::string_view given_wide_lines[] = {
    "You hit Corvin Slate, flames graze Corvin's hair, singeing the short strands with a crackle.",
    "You hit Corvin Slate, radiance cleanses Corvin's hair, the light glowing on his short strands.",
    "You hit Corvin Slate, radiance sanctifies Corvin's arm, the glow hallowing his exposed skin.",
    "You hit the ogre warrior across the upper arm, your weapon bites deep into muscle and sinew.",
    "You hit the ogre warrior into the shoulder, the blow crunches through muscle and clips bone.",
    "You hit the ogre warrior dead-center in the chest, plasma punches through flesh and bone in a burst of vapor!",
    "You hit the ogre warrior across the face, plasma scorches bone and flesh in a blinding flash!",
    "You hit the ogre warrior in the gut, plasma burns a fist-sized cavity straight through the torso!",
    "You hit the ogre warrior through the arm, flesh and bone melt away in a violent plasma burst!",
    "You hit the ogre warrior across both eyes, plasma burns the sockets into glowing pits of ruin!",
    "You hit the ogre warrior, arrow thuds firmly into the chest – your weapon pierces flesh with a wet crunching sound!",
    "You hit the ogre warrior, shaft punches deep through ribs – lungs whistle wetly with escaping blood!",
    "You hit the ogre warrior, arrow embeds deeply in the gut – intestines rupture in a chaos of bloody gore!",
    "You hit the ogre warrior, shaft severs a major artery in the thigh – blood jets rhythmically with heartbeat!",
    "You hit the ogre warrior, arrow pierces the eye straight into the brain – jelly bursts in bloody spray!",
    "You hit the ogre warrior, final arrow strikes dead-centre through the heart – blood erupts in massive geyser!",
    "You hit the ogre warrior, arrow grazes shoulder – flesh tears open with a spray of warm blood!",
    "You hit the ogre warrior. The arrow slams into the upper chest, ripping muscle and cartilage as it drives deep.",
    "You hit the ogre warrior. The arrow punches through the heart, detonating it in a catastrophic burst of blood.",
    "You hit the ogre warrior in the shoulder, the quarrel slams deep into muscle with a heavy thud!",
    "You hit the ogre warrior across the ribs, your weapon carves a deep channel along the torso!",
    "You hit the ogre warrior across the ribs, your weapon tears a deep gash along the side of the torso!",
    "You hit the ogre warrior, a light gust brushes the humanoid, causing minor scratches across exposed skin that sting but barely bleed at all.",
    "The wind tugs at clothing gently, dishevelling hair without causing any real harm or slowing movement noticeably.",
    "The humanoid growls irritably, brushing off the faint marks as it presses forward undeterred by the breeze.",
    "It shakes off the minor discomfort, remaining fully mobile and aggressive despite the superficial wind contact.",
    "You hit the ogre warrior, razor winds slice across the face moderately, drawing deep gashes that bleed steadily into eyes and mouth.",
    "Skin parts in ragged lines, muscle peeking through as the magical gale cuts without mercy or pause on flesh.",
    "The humanoid screams in pain, staggering sideways as the wounds hamper vision and balance temporarily.",
    "Blood spatters the ground lightly, carried further by the wind's persistent, howling force through air.",
    "You hit the ogre warrior, a localised cyclone carves into the chest seriously, splitting armour and sending blood misting into turbulent air.",
    "The humanoid howls in agony, clutching at the deep wind-torn wound with trembling armoured hands desperately.",
    "Each ragged breath draws more pain as the magical storm ravages the exposed interior relentlessly inside.",
    "It staggers heavily forward, strength fading amid the persistent cutting pressure of wind magic unleashed.",
    "You hit the ogre warrior, ferocious winds tear at limbs severely, shredding muscle and tendon in long crimson ribbons flying through gale.",
    "The humanoid collapses screaming to ground, unable to support weight on the ruined appendages anymore completely.",
    "Blood flows freely from deep lacerations, pooling beneath as storm whips it into frothy crimson spray violently.",
    "It screeches in primal torment, clawing weakly at air while wind continues assault mercilessly on body.",
    "You hit the ogre warrior, concentrated tornado rips across face critically, tearing muzzle open and bursting eyes from extreme magical pressure.",
    "The humanoid thrashes blindly on ground, screaming in absolute terror as blood streams from ruined features profusely.",
    "Facial flesh peels away in strips, carried off by wind amid chaotic agonised struggles desperately.",
    "You hit the ogre warrior, full fury of storm tears humanoid completely apart, flesh and bone scattering in whirlwind of gore and debris across area.",
    "Limbs detach violently, carried away as blood sprays in all directions amid howling magical gale forcefully.",
    "What remains collapses in mangled heap, shredded beyond recognition by wind's unrelenting rage completely.",
    "The humanoid lies dead, utterly destroyed by overwhelming power of wind magic unleashed upon it.",
    "You hit the ogre warrior, the storm tears the humanoid apart completely, flesh and bone scattering in a",
    "You hit the ogre warrior, holy light brushes the foe lightly scorching skin and leaving minor burns that glow faintly without deep damage",
    "the foe screams in terror shaking off the sting as radiant energy arcs briefly across its armour before fading",
    "it charges forward undeterred the shallow holy wound only fueling its aggressive advance without real impairment",
    "glow rises thinly from the affected area but the light fades quickly on its resilient frame",
    "You hit the ogre warrior, radiant fire burns its face deeply skin blistering and splitting under divine light that sears without mercy",
    "the foe howls in panic staggering sideways as the wounds hamper vision and balance temporarily",
    "each ragged breath draws more pain as the holy light continues to ravage the exposed flesh relentlessly",
    "You hit the ogre warrior, light floods its veins seriously blood boiling and bursting from pores in steaming crimson sprays",
    "the foe convulses in agony clutching at the glowing wounds with trembling armoured hands desperately",
    "strength fades amid the persistent burning pressure of holy magic unleashed within its body",
    "You hit the ogre warrior, divine radiance purges its core severely organs flashing to ash from within in bursts of holy light",
    "the foe collapses heavily to the ground screeching in primal torment as glow emanates from cracks in skin",
    "blood steams from every orifice body jerking uncontrollably from the internal holy destruction",
    "it claws weakly at the earth unable to rise while the light consumes its vitality completely",
    "You hit the ogre warrior, holy light consumes its head critically skull glowing before cracking open from the intense divine pressure",
    "the foe thrashes blindly on the ground screaming in absolute terror as blood streams from ruined features",
    "facial flesh blackens and peels away smoke pouring from charred craters where features once were",
    "You hit the ogre warrior, the foe is purged utterly by holy light flesh sloughing off in sanctified ash and glowing embers",
    "the foe lies dead utterly destroyed by the overwhelming power of holy magic unleashed upon it",
    "You hit the ogre warrior, holy light consumes its head critically skull glowing before cracking open from intense pressure",
    "the foe thrashes blindly on ground screaming in absolute terror as blood streams from ruined features",
    "You hit the ogre warrior, divine fire purges its soul critically body convulsing as energy   ",
    "You hit the ogre warrior, tendrils of shadow lash lightly across its body drawing thin lines of blackening skin that wither slightly at the touch",
    "the foe winces sharply clutching the minor necrotic marks as darkness lingers briefly on flesh",
    "it snarls in irritation shaking off the sting while pressing the attack undeterred by the shallow corruption",
    "You hit the ogre warrior, darkness seeps moderately into its wounds turning blood black as it drips like thick ink from the gashes",
    "the foe clutches desperately at the spreading corruption horror growing in its eyes as necrosis takes hold",
    "You hit the ogre warrior, shadow tendrils burrow seriously into its chest veins bulging black beneath the skin in spreading webs",
    "the foe gasps deeply eyes wide with primal fear as darkness floods its vital areas relentlessly",
    "You hit the ogre warrior, shadow floods its limbs severely flesh rotting and sloughing off in wet necrotic clumps from bone",
    "the foe collapses screaming in torment unable to stand as corruption ravages muscle completely",
    "You hit the ogre warrior, pure darkness consumes its face critically eyes sinking into hollow shadows as skin peels away in strips",
    "the foe thrashes in absolute terror whispering pleas as shadow devours features relentlessly",
    "You hit the ogre warrior, the foe dissolves completely into writhing shadow leaving only a fading screaming echo behind in the air",
    "You hit the ogre warrior, shadows coil around its legs, numbing flesh as dark veins spread upward slowly",
    "The venom serpent hit you, a glob of acid spit from the venom serpent splashes your arm, its corrosive burn ",
    "The venom serpent hit you, acid spit hits your shoulder, the searing pain bubbling your skin as ",
    "The venom serpent hit you, acid spit splatters across your side, the burning agony eating into your flesh, ",
    "The venom serpent hit you, acid spit strikes your thigh, the corrosive burn gnawing deep as you stagger, ",
    "The venom serpent hit you, acid spit coats your calf, the excruciating burn melting flesh as you teeter, ",
    "The venom serpent hit you, a final blast of acid spit engulfs your chest, the corrosive agony overwhelming ",
    "and stone cracks against your ribs with jarring force, sending pain exploding through your torso as you're ",
    "hurled sideways you skid across the dirt and stagger back to your feet, bruised and winded but still defiant.",
    "where armour buckles and bone grinds with a sickening crack, leaving your arm numb from the heavy ",
    "impact you drop to one knee in searing agony, blood trickling as you force yourself upright again.",
    "driving the breath from your lungs in a wet gasp while ribs splinter under the crushing weight",
    "caving your armour inward and shifting organs violently as you're driven to your knees in torment",
    "making your skull ring loudly while blood pours from a deep gash and the world spins in chaos",
    "The puppet master hit you across your chest chaotic tendrils writhe and strike in shifting colours",
    "The puppet master hit you into your side chaos erupts in a storm of fractured light and sound",
    "The puppet master hit you straight through your torso the chaotic blast tears reality apart",
    "The puppet master hit you across your face chaos energy rakes in screaming multicoloured claws",
    "The puppet master hit you directly into your heart chaos consumes the final spark of your being",
    "flames lick across armour leaving a faint scorch mark, the sharp sting of brimstone lingers in the air,",
    "flames cling and burn through leather, blistering skin instantly as heat sears deep into muscle,",
    "fire burrows inward with searing force, ribs glowing hot as flesh chars and breath comes in painful ",
    "gasps, you reel backward coughing ash, the wound pulsing with unholy light beneath your skin.",
    "flames claw deep into muscle and bone, skin splitting as infernal heat boils blood beneath the",
    "surface, you drop to one knee clutching the charred ruin, agony threatening to overwhelm you.",
    "raw energy crackles across your skin, leaving a stinging burn that lingers with sharp heat,",
    "The infernal warrior hit you with a firm hit to your cheek, the blow stinging with sharp intensity.",
    "The infernal warrior hit you with a hard smack to your arm, the force jarring your shoulder socket.",
    "The infernal warrior hit you with a sharp strike to your calf, the impact sending a jolt through you.",
    "The infernal warrior hit you with a crushing blow to your ribs, the crack of weapon against bone echoing loudly.",
    "The infernal warrior hit you with a ferocious hit to your leg, shattering bone with a sickening crunch.",
    "The infernal warrior hit you with a brutal strike to your temple, pain exploding like a supernova.",
    "The infernal warrior hit you, a quarrel grazes your arm, the sharp sting slicing through your skin.",
    "The infernal warrior hit you, a quarrel thuds into your shoulder, the impact jarring your frame.",
    "The infernal warrior hit you, a quarrel cuts across your side, the burning pain flaring intensely.",
    "The infernal warrior hit you, a quarrel embeds in your thigh, the agony crippling your movement.",
    "The infernal warrior hit you, a quarrel pierces your calf, the searing pain buckling your leg.",
    "The infernal warrior hit you, a quarrel strikes your chest, the force stealing your final breath.",
    "The skeleton mage hit you, a bolt of violet necromantic energy glances your shoulder, leaving an icy burn that numbs the skin.",
    "The skeleton mage hit you, violet flames sear across your ribs; the freezing spell sinks into bone and makes you wince.",
    "The skeleton mage hit you, a lance of dark magic punches through your side, frost-blackened flesh cracking as you gasp.",
    "The skeleton mage hit you, necrotic fire engulfs your arm; muscle withers and veins blacken beneath the skeleton mage's spell.",
    "The skeleton mage hit you, a final surge of death magic slams into your chest; your heart stutters as cold oblivion claims you.",
    "The skeleton mage hit you, the skeleton mage's last bolt consumes your fallen body in violet flame, leaving only charred bone.",
    "Corvin Slate hit you, a phase pistol shot grazes your arm, the energy pulse leaving a faint burn ",
    "Corvin Slate hit you, a phase pistol blast hits your shoulder, the searing energy scorching your skin ",
    "Corvin Slate hit you, a phase pistol shot strikes your side, the burning pulse sizzling flesh ",
    "Corvin Slate hit you, a phase pistol blast hits your thigh, the intense energy burn making you stagger, ",
    "Corvin Slate hit you, a phase pistol shot sears your calf, the agonizing energy pulse scorching deep ",
    "Corvin Slate hit you, a final phase pistol blast engulfs your chest, the overwhelming energy surge ",
    "Corvin Slate hit you, a phase pistol shot clips your elbow, the sharp energy pulse making you wince ",
    "You hit the infernal warrior across its obsidian hide, your blade leaves a glowing scar that seals instantly!",
    "You hit the infernal warrior deep into its side, ichor fountains, but it dances in the spray!",
    "You hit the infernal warrior across its face, one eye bursts in black flame, it winks the other and laughs!",
    "You hit the infernal warrior straight through its heart, the demon gasps in mockingly: 'Finally...'",
    "You hit the infernal warrior in its skull, it dies with a final, mocking bow and a whisper: 'Well played...'",
    "You hit the infernal warrior across its back, your blade leaves a smoking line that seals with a hiss!",
    "You hit the infernal warrior, the demon collapses, whispering 'Again... soon...' as it dissolves into smoke!",
    "You hit the infernal warrior, the demon dies laughing, body dissolving into sulfurous smoke!",
    "You hit the infernal warrior, the demon collapses, whispering 'Worth it...' as it burns away!",
    "You hit the infernal warrior, the demon collapses, whispering 'Delicious...' as it dissolves!",
    "You hit the infernal warrior dead-center in the chest, plasma punches through obsidian hide in a burst of superheated vapor!",
    "You hit the infernal warrior through the wing, membrane vaporizes, leaving only burning bone!",
    "You hit the infernal warrior straight through the heart, the demon detonates in a massive plasma fireball!",
    "You hit the infernal warrior through the eye, brain matter flash-boils and erupts from the socket!",
    "steel nicks obsidian hide, drawing a thin line of black ichor that steams faintly on contact",
    "steel sinks a few inches, cracking hide and letting black ichor bubble and hiss from the wound",
    "steel carves a gaping hole, ribs shattering as black ichor fountains and lungs hiss with boiling blood",
    "the demon detonates in a massive fireball as flesh and bone scatter in burning chunks across the scorched earth",
    "You hit the infernal warrior arrow grazes the paw, steel kisses obsidian hide with a faint hiss,",
    "carving only the shallowest scratch as a thin wisp of black ichor rises like smoke, the demon glances down,",
    "snorts in contempt, and flexes its claws mockingly as if the sting were nothing more than a petty insult.",
    "You hit the infernal warrior arrow grazes the chest, steel nicks obsidian hide with a faint sizzle,",
    "You hit the infernal warrior in the upper arm, the quarrel punches deep into obsidian muscle!",
    "You hit the infernal warrior dead-center through the heart, black ichor gushes in a final torrent!",
    "You hit the infernal warrior, flames engulf the demon, it laughs as the fire dances across its skin!",
    "You hit the infernal warrior, fire washes over its form, obsidian skin glows red-hot with pleasure!",
    "You hit the infernal warrior, the demon bathes in the inferno, wounds cauterize instantly in hellfire!",
    "You hit the infernal warrior, flames consume its flesh, but the demon only grows stronger, laughing maniacally!",
    "You hit the infernal warrior, the demon is reborn in fire, emerging wreathed in living flame!",
    "You hit the infernal warrior, the demon dissolves into a pillar of ash and flame, only to reform laughing from the embers!",
    "You hit the infernal warrior, the demon laughs as it burns, then explodes into a shower of embers and reforms!",
    "You hit the infernal warrior, the demon burns away, laughing as it returns to the abyss stronger!",
    "You hit the infernal warrior, the demon dissolves into fire, only to rise again from the embers!",
    "You hit the infernal warrior, the demon laughs as it burns, returning to the abyss empowered!",
    "You hit the infernal warrior, the demon dissolves into fire, laughing as it returns to hell!",
    "You hit the infernal warrior, a howling gale tears at the demon, it laughs as its wings catch the wind!",
    "You hit the infernal warrior, razor wind slashes its flesh, blood sprays but evaporates into black smoke!",
    "You hit the infernal warrior, a cyclone carves its chest, obsidian skin cracks but reforms instantly!",
    "You hit the infernal warrior, the storm scatters the demon into black smoke, it reforms laughing!",
    "You hit the infernal warrior, holy light sears its flesh, obsidian skin bubbles and smokes in agony!",
    "You hit the infernal warrior, radiant fire burns through its form, runes shatter and bleed light!",
    "You hit the infernal warrior, divine light floods its eyes, they burst in holy fire as it claws at its face!",
    "You hit the infernal warrior, holy radiance purges its blood, veins blacken and rupture in sanctified agony!",
    "You hit the infernal warrior, light erupts from its mouth, its final scream is choked by divine fire!",
    "You hit the infernal warrior, the demon is consumed by holy light, flesh sloughs off in glowing ash!",
    "You hit the infernal warrior, tendrils of shadow lash the demon, it barely flinches, grinning as darkness caresses its skin.",
    "You hit the infernal warrior, your shadow spell washes over it, the demon inhales deeply, savoring the taste of its own element.",
    "You hit the infernal warrior, darkness coils around its wounds, they close slightly, the demon chuckling at your futile effort.",
    "You hit the infernal warrior, shadow tendrils scratch its obsidian hide, leaving only faint, glowing lines that fade instantly.",
    "You hit the infernal warrior, void essence grazes its face, it licks the darkness from its lips and smirks.",
    "You hit the infernal warrior, the demon bathes in your shadow one last time, then collapses laughing into a cloud of harmless smoke!",
    "You hit the skeleton archer into its drifting torso the shaft burrows through swirling void",
    "You hit the skeleton archer straight through its core the arrow shreds layers of flickering essence",
    "You hit the skeleton archer across what remains of its head the arrow rips through wavering darkness",
    "You hit the skeleton archer directly into its fading heart the arrow pierces the last knot of essence",
    "cold darkness recoils violently hissing as orange light sears through the void leaving trails of",
    "inky blackness bubbles and steams under the heat wisps of shadow peel away in frantic curls",
    "a shrill unearthly shriek rises as the creature recoils its form flickering wildly in protest.",
    "You hit the skeleton archer into its drifting torso the blaze ignites swirling motes of night",
    "frigid essence flares bright then collapses inward sending plumes of dark vapor spiraling outward",
    "it writhes in silent torment edges blackening and fraying as the fire eats deeper into its core.",
    "You hit the skeleton archer straight through its core flames devour layers of flickering essence",
    "a violent eruption of boiling shadow and searing light explodes outward scorching the air with bitter cold",
    "the entity convulses violently its once-fluid shape now ragged dissolving in bursts of dying embers.",
    "You hit the skeleton archer across what remains of its head fire rips through wavering darkness",
    "its final keening wail thins to nothing as the last fragile wisps blacken and crumble away.",
    "You hit the skeleton archer directly into its fading heart the inferno shatters the last knot of malevolent darkness",
    "a final explosive burst of searing light and freezing mist erupts outward then collapses inward",
    "the entity is consumed nothing remains but scorched silence and the faint smell of burnt void.",
    "You hit the skeleton archer across its hooded face the strike fractures its translucent visage like ",
    "You hit the skeleton archer into its drifting torso the impact scatters swirling motes of unnatural ",
    "darkness the wound pulses with cold void, sending thin streamers of shadow spiraling outward",
    "You hit the skeleton archer straight through its core, shredding layers of flickering insubstantial ",
    "essence a violent burst of frigid black vapor erupts, carrying an oppressive chill into the ",
    "You hit the skeleton archer across what remains of its head the blow rips away great swathes of wavering ",
    "its unearthly shriek grows thin and desperate as the last threads of its form begin to unravel.",
    "You hit the skeleton archer directly into its fading heart, shattering the last fragile knot of its malevolent ",
    "essence a final violent expulsion of freezing black mist explodes outward in all directions",
    "inky blackness splits in a clean line trailing faint threads of dark essence that fade slowly",
    "You hit the skeleton archer into its drifting torso the quarrel burrows through swirling void",
    "You hit the skeleton archer straight through its core the quarrel shreds layers of flickering essence",
    "You hit the skeleton archer across what remains of its head the quarrel rips through wavering darkness",
    "You hit the skeleton archer directly into its fading heart the quarrel pierces the last knot of essence",
    "You hit the skeleton archer, the arrow grazes the undead's form, nicking its ethereal essence with a swift cut.",
    "You hit the skeleton archer, the arrow pierces the undead's torso, the shaft embedding shallowly.",
    "You hit the skeleton archer, the arrow strikes the undead's side, tearing through its spectral form.",
    "You hit the skeleton archer, the arrow impales the undead's limbs, the point disrupting its shape.",
    "You hit the skeleton archer, the arrow ravages the undead's core, the shaft piercing its essence.",
    "You hit the skeleton archer across its flank, a plasma bolt carves a deep, smoldering gash.",
    "You hit the skeleton archer across its face, vaporizing flesh in a burst of searing plasma.",
    "You hit the skeleton archer, the quarrel grazes the undead's form, nicking its ethereal essence with a swift cut.",
    "You hit the skeleton archer, the quarrel pierces the undead's torso, the bolt embedding shallowly.",
    "You hit the skeleton archer, the quarrel strikes the undead's side, tearing through its spectral form.",
    "You hit the skeleton archer, the quarrel impales the undead's limbs, the bolt disrupting its shape.",
    "You hit the skeleton archer, the quarrel ravages the undead's core, the bolt piercing its essence.",
    "You hit the skeleton archer, tendrils dim the undead's bones, the gloom cloaking its brittle frame.",
    "You hit the skeleton archer, tendrils chill the undead's arm, the darkness cooling its decayed bone.",
    "You hit the skeleton archer, tendrils fade the undead's ribs, the gloom dulling its hollow cage.",
    "You hit the skeleton archer, tendrils sap the undead's legs, the darkness weakening its brittle joints.",
    "You hit the skeleton archer, tendrils drain the undead's core, the gloom fading its foul bones.",
    "You hit the skeleton archer, tendrils consume the undead wholly, its frame crumbling to a faint husk.",
    // Undead kill lines made wholly of fixed words: the kill verb, the noun and the fading form.
    "You hit the skeleton archer, the arrow finishes the undead, its form dissipating in defeat.",
    "You hit the skeleton archer, the arrow finishes the undead, its form dissipating to nothing.",
    "You hit the skeleton archer, the quarrel finishes the undead, its form dissipating in defeat.",
    "You hit the skeleton archer, the quarrel claims the undead, its form dissipating in defeat.",
    "You hit the skeleton archer, the quarrel finishes the undead, its form dissipating to nothing.",
    "You hit the skeleton archer, the quarrel claims the undead, its form dissipating to nothing.",
    "You hit the mountain troll, flames graze the troll's fur, singeing the matted strands with a hiss.",
    "You hit the mountain troll, flames sear the troll's arm, the heat scorching its rubbery skin.",
    "You hit the mountain troll, flames engulf the troll's chest, the blaze charring its hulking frame.",
    "You hit the mountain troll, flames consume the troll's legs, the fire eating its gnarled sinews.",
    "You hit the mountain troll, flames ravage the troll's body, the inferno scorching its foul core.",
    "You hit the mountain troll, flames devour the troll wholly, its form crumbling to charred dust.",
    "You hit the mountain troll, a gust rips the troll's fur, tearing the matted strands with a howl.",
    "You hit the mountain troll, a gust slashes the troll's arm, the wind slicing its rubbery skin.",
    "You hit the mountain troll, a gust batters the troll's chest, the force bruising its hulking frame.",
    "You hit the mountain troll, a gust slams the troll's legs, the wind crushing its gnarled sinews.",
    "You hit the mountain troll, a gust ravages the troll's body, the gale shattering its foul core.",
    "You hit the mountain troll, a gust crushes the troll wholly, its form broken by the tempest.",
    "You hit the mountain troll, a light grazes the troll's fur, singeing the matted strands with a glow.",
    "You hit the mountain troll, a light sears the troll's arm, the radiance scorching its rubbery skin.",
    "You hit the mountain troll, a light strikes the troll's chest, the beam burning its hulking frame.",
    "You hit the mountain troll, a light blasts the troll's legs, the radiance searing its gnarled sinews.",
    "You hit the mountain troll, a light ravages the troll's body, the glow purging its foul core.",
    "You hit the mountain troll, a light purges the troll wholly, its form crumbling to ashen dust.",
    "You hit the mountain troll, a tendril grazes the troll's fur, chilling the matted strands with gloom.",
    "You hit the mountain troll, a tendril lashes the troll's arm, the shadow draining its rubbery skin.",
    "You hit the mountain troll, a tendril grips the troll's chest, the dark sapping its hulking frame.",
    "You hit the mountain troll, a tendril binds the troll's legs, the shadow draining its gnarled sinews.",
    "You hit the mountain troll, a tendril ravages the troll's body, the dark corrupting its foul core.",
    "You hit the mountain troll, a tendril consumes the troll wholly, its form withered to a crisp husk.",
    "You hit the mountain troll, the arrow finishes the troll, its form crumpling to the ground.",
    "You hit the mountain troll, the quarrel finishes the troll, its form crumpling to the ground.",
    "You hit the mountain troll, the quarrel claims the troll, its body crumpling to the ground.",
    "You hit the forest rat, the arrow grazes the rat's flank, nicking its fur with a swift cut.",
    "You hit the forest rat, the quarrel grazes the rat's flank, nicking its fur with a swift cut.",
    "You hit the forest goblin, a tendril grazes the goblin's rags, chilling the tattered cloth with gloom.",
    "You hit the forest goblin, a tendril lashes the goblin's arm, the shadow draining its leathery skin.",
    "You hit the forest goblin, a tendril grips the goblin's chest, the dark sapping its knobby frame.",
    "You hit the forest goblin, a tendril binds the goblin's legs, the shadow draining its wiry sinews.",
    "You hit the forest goblin, a tendril ravages the goblin's body, the dark corrupting its foul core.",
    "You hit the forest goblin, a tendril consumes the goblin wholly, its form withered to a crisp husk.",
    "You hit the forest goblin, the arrow pierces the goblin's hand, the shaft slicing its claws.",
    "You hit the forest goblin, the quarrel pierces the goblin's hand, the bolt slicing its claws.",
    "You hit the ork beastmaster, a light grazes the ork's armour, singeing the rusted plates with a glow.",
    "You hit the ork beastmaster, a light sears the ork's arm, the radiance scorching its thick hide.",
    "You hit the ork beastmaster, a light strikes the ork's chest, the beam burning its muscled frame.",
    "You hit the ork beastmaster, a light blasts the ork's legs, the radiance searing its knotted sinews.",
    "You hit the ork beastmaster, a light ravages the ork's body, the glow purging its foul core.",
    "You hit the ork beastmaster, a light purges the ork wholly, its form crumbling to ashen dust.",
    "You hit the forest goblin, the arrow finishes the goblin, its form crumpling to the ground.",
    "You hit the forest goblin, the quarrel finishes the goblin, its form crumpling to the ground.",
    "You hit the forest goblin, the quarrel claims the goblin, its body crumpling to the ground.",
    "You hit the ork beastmaster, the quarrel finishes the ork, its form crumpling to the ground.",
    "You hit the organ collector deep into the side, black ichor and blood mix in a foul torrent!",
    "You hit the organ collector straight through the heart, the cultist collapses, whispering thanks to its dark master!",
    "You hit the organ collector on the knee, it drops briefly, then rises laughing through bloodied teeth!",
    "You hit the organ collector across the chest, a gaping wound reveals a still-beating heart marked with a black hand!",
    "You hit the organ collector straight into the spine, the cultist falls, whispering 'It is done...' as life fades.",
    "You hit the organ collector straight into the forehead, its crooked B tattoo splits open as it falls lifeless!",
    "You hit the organ collector across its head, blood flies into its eyes, partially blinding it, ",
    "You hit the organ collector through the heart, it dies clutching its chest, whispering 'Thank you...'",
    "You hit the organ collector across the eyes, blood fills its sockets, but it whispers 'I see the truth!'",
    "You hit the organ collector on the wrist, a blood-inked tattoo of a stylized B is severed mid-symbol!",
    "You hit the organ collector across the chest, robes part to reveal a large tattoo of a black hourglass!",
    "You hit the organ collector in the arm, plasma sears through robe and flesh, exposing a glowing sigil that screams!",
    "You hit the organ collector on the shoulder, the blast burns away a ritual tattoo, releasing black smoke!",
    "You hit the organ collector across the chest, robes ignite as the plasma bolt carves a molten rune!",
    "You hit the organ collector in the side, superheated flesh bubbles and bursts like boiling tar!",
    "You hit the organ collector across the face, half its mask melts, revealing a burning eye socket weeping plasma!",
    "You hit the organ collector dead-center, the cultist explodes in a burst of ash and unholy flame, whispering 'It is done...'",
    "You hit the organ collector across the eyes, both sockets erupt in plasma as it screams 'I SEE THE TRUTH!'",
    "You hit the organ collector through the shoulder, the arm hangs limp and smoking, yet it fights on!",
    "You hit the organ collector across the eyes, plasma vaporizes both eyes, yet it whispers 'I see more clearly now!'",
    "You hit the organ collector through the heart, the cultist bursts into flame and ash, arms raised in final worship.",
    "You hit the organ collector the arrow punches through the chest, steel bites deep between ribs with a wet crunch!",
    "You hit the organ collector in the shoulder, the arrowhead grinds bone, pinning the arm to torso!",
    "You hit the organ collector deep into the gut, steel twists, shredding intestines in a wet squelch!",
    "You hit the organ collector dead-center in the chest, the quarrel punches through robe and sternum with a wet crunch!",
    "You hit the organ collector across the face, half the skull splits open in a spray of bone and blood!",
    "You hit the organ collector across both eyes, they burst in twin explosions of fluid and blood!",
    "You hit the organ collector, flames lick across the cultist's robe, igniting ritual cloth in a burst of holy fire!",
    "You hit the organ collector, fire engulfs the cultist's arm, melting skin and revealing glowing runes beneath!",
    "You hit the organ collector, a pillar of flame erupts across its chest, charring tattoos and searing bone!",
    "You hit the organ collector, the inferno consumes its torso, flesh bubbling and popping like fat in a cauldron!",
    "You hit the organ collector, fire ravages its face, half its mask melts, revealing a burning skull beneath!",
    "You hit the organ collector, the cultist is immolated in a roaring pyre, flesh sloughs off in burning sheets!",
    "You hit the organ collector, fire ravages its face, it dies smiling as flames consume its eyes!",
    "You hit the organ collector, the cultist is incinerated, only a charred outline remains on the ground!",
    "You hit the organ collector, a howling gale tears at its robes, cloth rips away in bloody strips!",
    "You hit the organ collector, razor wind slashes across its face, skin peels back like parchment in a storm!",
    "You hit the organ collector, a cyclone of blades carves its chest, ribs crack and blood sprays in a crimson mist!",
    "You hit the organ collector, the wind lifts and slams it to the ground, bones snap like dry twigs!",
    "You hit the organ collector, a tornado of air rips its limbs, arms and legs tear free in bloody arcs!",
    "You hit the organ collector, the wind scatters the cultist into a thousand bloody fragments, only its mask remains, spinning in the gale!",
    "You hit the organ collector, wind blades slice its chest, the black hand symbol is carved open!",
    "You hit the organ collector, a gust rips its hood away, revealing a face covered in bleeding runes!",
    "You hit the organ collector, holy light sears its flesh, runes burn away like acid on parchment!",
    "You hit the organ collector, radiant fire burns through its robes, the black hand symbol melts like wax!",
    "You hit the organ collector, divine light floods its eyes, they burst in holy fire as it claws at its face!",
    "You hit the organ collector, holy radiance purges its blood, veins blacken and rupture beneath its skin!",
    "You hit the organ collector, light erupts from its mouth, its final scream is choked by divine fire!",
    "You hit the organ collector, the cultist is consumed by holy light, flesh sloughs off in glowing ash!",
    "You hit the organ collector, shadows coil around its wounds, flesh knits with writhing darkness!",
    "You hit the organ collector, darkness pours into its cuts, flesh knits with black threads of shadow!",
    "You hit the organ collector, a tide of shadow floods its veins, eyes glow violet with renewed power!",
    "You hit the organ collector, void essence fills its broken body, bones snap back into place with wet cracks!",
    "You hit the organ collector, pure darkness floods its dying form, it laughs as death itself is denied!",
    "You hit the organ collector, shadow consumes it completely, it dissolves into a laughing cloud of darkness!",
    "You hit the mountain giant across its flank, your blade carves deep into thick hide, parting muscle in a ",
    "gash, dark ichor sprays wildly, the beast roars thunderously, shaking the ground with primal fury",
    "You hit the mountain giant into the shoulder, steel grinds bone as sinew tears with a sickening wet rip,  ",
    "in pain the creature snarls savagely, jaws snapping inches from your face in blind pain-mad rage",
    "You hit the mountain giant across its broad chest, armoured scales or plates crack like thunder,",
    "the beast bellows deafeningly and staggers sideways under the brutal weight of your strike.",
    "You hit the mountain giant deep into its side, your weapon plunges hilt-deep, tearing organs, with blood",
    "splashing the beast howls in raw agony, clawing desperately at spilling entrails or glowing innards",
    "coils tumble grotesquely onto the ground while its body shudders with pained heaving breaths.",
    "You hit the mountain giant across its snarling face, an eye ruptures in a wet burst of jelly and blood streaming down its ",
    "maw the creature thrashes blindly, shrieking hoarsely and snapping at empty air in unbearable torment",
    "pain consumes its senses completely, leaving it staggering and open to your next lethal blow.",
    "You hit the mountain giant straight through the heart, your weapon ends its monstrous life in one fatal blow,",
    "a final earth-shaking roar erupts as the beast collapses in a thunderous heap of twitching limbs",
    "its massive form lies utterly still, the air thick with the scent of hard-won victory and death.",
    "You hit the mountain giant, your final blow lands true; the beast collapses lifeless before it touches ",
    "You hit the mountain giant, the beast falls lifeless, a broken heap upon the bloodied ground",
    "You hit the mountain giant in the flank – plasma punches through hide in a burst of superheated vapor!",
    "You hit the mountain giant on the shoulder – the blast vaporizes a fist-sized chunk of muscle and bone!",
    "You hit the mountain giant across the chest – plasma carves a molten canyon through scales and ribs!",
    "You hit the mountain giant across the face – half its muzzle vaporizes in a blinding flash!",
    "You hit the mountain giant dead-center in the chest, steel punches through hide with a wet crunch!",
    "You hit the mountain giant across the face, arrow splits muzzle from snout to eye in a spray of gore!",
    "You hit the mountain giant through the foreleg, limb explodes in a spray of molten bone and meat!",
    "You hit the mountain giant across both eyes, they burst in twin explosions of plasma and fluid!",
    "You hit the mountain giant dead-center through the heart, the beast detonates in a massive explosion!",
    "You hit the mountain giant across the chest, arrow punches through in a burst of superheated vapor!",
    "You hit the mountain giant in the side, the arrow carves a molten trench through obsidian hide!",
    "You hit the mountain giant deep into the gut, plasma flash-cooks organs in a burst of vapor!",
    "You hit the mountain giant through the eye, brain matter flash-boils and erupts from the socket!",
    "You hit the mountain giant dead-center in the chest, the quarrel punches through hide with a sickening crunch!",
    "You hit the mountain giant across the face, the bolt tears a ragged canyon from snout to eye!",
    "You hit the mountain giant through the foreleg, the limb explodes in a spray of bone and meat!",
    "You hit the mountain giant across both eyes, they burst in twin explosions of fluid and blood!",
    "You hit the mountain giant, flames erupt across its hide – thick fur ignites in roaring patches!",
    "You hit the mountain giant, fire sears its flank – scales blister and crack under intense heat!",
    "You hit the mountain giant, a blaze engulfs its back – muscle and sinew sizzle like meat on a spit!",
    "You hit the mountain giant, flames consume its limbs – fur and flesh melt away in dripping gobbets!",
    "You hit the mountain giant, the inferno ravages its face – eyes boil and burst in searing sockets!",
    "You hit the mountain giant, the magical beast is consumed entirely – reduced to a charred, smoking carcass!",
    "You hit the mountain giant, fire sears its wings/tail – membrane burns through in smoking holes!",
    "You hit the mountain giant, a howling gale tears at its hide – fur and scales rip away in bloody strips!",
    "You hit the mountain giant, razor wind slashes its side – deep gashes spray blood into the storm!",
    "You hit the mountain giant, a cyclone carves its chest – ribs crack under invisible blades!",
    "You hit the mountain giant, the wind tears its wings – membrane rips away in bloody tatters!",
    "You hit the mountain giant, a tornado rips its limbs – arms and legs tear free in bloody arcs!",
    "You hit the mountain giant, the storm tears the beast apart – flesh and bone scatter in the wind!",
    "You hit the mountain giant, wind blades slice its chest – the black hand symbol is carved open!",
    "You hit the mountain giant, a gust rips its hood away – revealing a face covered in bleeding runes!",
    "You hit the mountain giant, holy light sears its hide – unnatural flesh bubbles and smokes!",
    "You hit the mountain giant, radiant fire burns its wounds – corrupted blood boils and evaporates!",
    "You hit the mountain giant, light floods its eyes – they burst in holy fire as it claws at its face!",
    "You hit the mountain giant, divine radiance purges its core – organs flash to ash from within!",
    "You hit the mountain giant, holy light consumes its head – the skull glows before shattering!",
    "You hit the mountain giant, the magical beast is purged utterly – flesh sloughs off in sanctified ash!",
    "You hit the mountain giant, shadows coil around its wounds – flesh knits with writhing darkness!",
    "You hit the mountain giant, darkness seeps into its cuts – wounds close with a wet, sucking sound!",
    "You hit the mountain giant, void essence fills its broken body – bones snap back into place with wet cracks!",
    "You hit the mountain giant, pure shadow floods its dying form – it laughs as death itself is denied!",
    "You hit the mountain giant, shadow consumes it completely – it dissolves into a laughing cloud of darkness!",
};

// Whose texts are still to be rewrapped: their tables wait outside the sweep. This list only shrinks.
constexpr std::string_view still_to_wrap[] = {"manimals"};

constexpr std::array<std::string_view, creature_family_count> family_groups{
    "rats",     "goblins", "orks",   "trolls",    "undead",  "Corvin Slate",
    "cultists", "mbeasts", "demons", "humanoids", "manimals"};

std::string_view group_of(const NarrationTable& table) {
  if (table.record.player) return "the player";
  return family_groups[static_cast<std::size_t>(table.record.family)];
}

bool waits(const NarrationTable& table) {
  return std::find(std::begin(still_to_wrap), std::end(still_to_wrap), group_of(table)) != std::end(still_to_wrap);
}

std::string longest(std::span<const std::string_view> names) {
  std::string_view best;
  for (std::string_view name : names)
    if (name.size() > best.size()) best = name;
  return std::string(best);
}

std::string longest_kind(CreatureFamily family) {
  std::string best;
  for (const CreatureKindRow& kind : family_kinds(family))
    if (kind.name.size() > best.size()) best = kind.name;
  return best;
}

std::string longest_kind_of_all() {
  std::string best;
  for (const CreatureKindRow& kind : creature_kinds())
    if (kind.name.size() > best.size()) best = kind.name;
  return best;
}

// The opening a hit on the player continues: the attacker and " hit you ", whose blank a leading "\b" takes back.
std::string taken_opening(std::string_view attacker) { return "The " + std::string(attacker) + " hit you "; }

struct Setting {
  std::string opening;
  std::string word;
};

constexpr std::string_view acid_kinds[] = {"boss rat", "swamp troll", "venom serpent"};
constexpr std::string_view chaos_kinds[] = {"leader", "puppet master"};
constexpr std::string_view boulder_kinds[] = {"hill giant", "mountain giant"};
constexpr std::string_view demon_spell_kinds[] = {"inferno mage", "abyss sorcerer"};

Setting setting_of(const NarrationTable& table) {
  if (!table.record.player) {
    if (table.record.family == CreatureFamily::corvin_slate) return {"You hit Corvin Slate", ""};
    return {"You hit the " + longest_kind(table.record.family), ""};
  }
  switch (table.attack) {
    case Attack::necrotic: return {taken_opening("skeleton mage"), ""};
    case Attack::energy: return {taken_opening("ogre mage"), ""};
    case Attack::phase_pistol: return {"Corvin Slate hit you ", ""};
    case Attack::acid: return {taken_opening(longest(acid_kinds)), longest(acid_kinds)};
    case Attack::chaos: return {taken_opening(longest(chaos_kinds)), ""};
    case Attack::boulder: return {taken_opening(longest(boulder_kinds)), ""};
    case Attack::demon_spell: return {taken_opening(longest(demon_spell_kinds)) + "\b,", ""};
    case Attack::missile: return {taken_opening(longest_kind_of_all()), "a quarrel"};
    default: return {taken_opening(longest_kind_of_all()), ""};
  }
}

// The humanoids' arrow variants from 6 on close the opening's sentence before their own.
std::string opening_of(const NarrationTable& table, const Setting& setting, int variant) {
  if (&table == &humanoid_arrow && variant >= 6) return setting.opening + ". ";
  return setting.opening;
}

// The text as the terminal leaves it: a backspace takes back the character before it.
std::string shown(const std::string& printed) {
  std::string text;
  for (char c : printed) {
    if (c != '\b') {
      text += c;
      continue;
    }
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
  }
  return text;
}

std::string printed_cell(const Cell& cell, std::string_view word) {
  std::string text;
  for (std::string_view piece : cell) text += piece == inserted_word ? word : piece;
  return text;
}

TEST(NarrationWidths, EveryNarrationFitsAfterItsOpening) {
  harness::WidthSweep sweep(given_wide_lines);
  // The tables still to be rewrapped are swept apart: their wide lines are not faults yet, but the given lines
  // they print are met.
  // The waiting tables are swept apart: their wide lines are no faults yet, but the given lines they print are met.
  harness::WidthSweep waiting(given_wide_lines);
  for (const NarrationTable* table : narration_tables()) {
    harness::WidthSweep& into = waits(*table) ? waiting : sweep;
    const Setting setting = setting_of(*table);
    for (int v = 0; v < table->variant_count(); ++v)
      for (int band = 1; band <= band_count; ++band) {
        const std::string where = std::string(table->routine) + "." + std::to_string(static_cast<int>(table->attack)) +
                                  " " + std::to_string(v) + "/" + std::to_string(band);
        into.collect(shown(opening_of(*table, setting, v) + printed_cell(table->cell(v, band), setting.word)), where);
      }
  }
  EXPECT_TRUE(sweep.faults().empty()) << sweep.faults().size() << " wide lines\n" << sweep.report();
  for (std::string_view line : given_wide_lines) EXPECT_TRUE(sweep.seen(line) || waiting.seen(line)) << line;
}

}  // namespace
