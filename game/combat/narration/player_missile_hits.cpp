// The arrows, quarrels, boulders and demon spells that hit the player: the texts that continue the attacker's line.
#include "combat/combat_actions.h"
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_routines.h"
#include "combat/narration/narration_tables.h"
#include "text/coloured_text.h"

namespace {

// clang-format off
constexpr std::array<Variant, 11> player_missile_cells{{
    {{
        {"\b, ", inserted_word, " grazes your arm, the sharp sting slicing through your skin.\nA thin trickle of blood seeps out, warm against your trembling limb.\nYou wince in discomfort, shaking off the sudden pain.\n"},
        {"\b, ", inserted_word, " thuds into your shoulder, the impact jarring your frame.\nBlood seeps from the wound, soaking your sleeve in crimson stains.\nYou gasp sharply, pain radiating through your upper body.\n"},
        {"\b, ", inserted_word, " cuts across your side, the burning pain flaring intensely.\nBlood drips steadily, its coppery scent mingling with the night air.\nYou stagger, clutching your side in desperate agony.\n"},
        {"\b, ", inserted_word, " embeds in your thigh, the agony crippling your movement.\nBlood pools around the wound, soaking your leg in a crimson flood.\nYou struggle to stay upright, reeling from the shock.\n"},
        {"\b, ", inserted_word, " pierces your calf, the searing pain buckling your leg.\nBlood gushes freely, your footing slipping on the slick ground.\nYou teeter on collapse, fighting to stay conscious.\n"},
        {"\b, ", inserted_word, " strikes your chest, the force stealing your final breath.\nBlood pours in a torrent, your vision fading to eternal black.\nYou collapse, death's cold embrace claiming your soul.\n"},
    }},
    {{
        {"\b, ", inserted_word, " nicks your cheek, the sharp edge nicking the skin.\nA few drops of blood fall to the ground.\nYou grimace, steadying yourself quickly.\n"},
        {"\b, ", inserted_word, " grazes your forearm, the sting spreading deep.\nBlood seeps out steadily, warm and sticky.\nYou groan, pressing a hand to the wound.\n"},
        {"\b, ", inserted_word, " slices across your hip, tearing the flesh open.\nBlood seeps through your fingers as you press it.\nYou double over, fighting the pain.\n"},
        {"\b, ", inserted_word, " strikes your upper arm, the point lodging deep.\nBlood flows freely, pooling at your feet.\nYou sway, the pain almost too much.\n"},
        {"\b, ", inserted_word, " hits your lower back, the point driving inward.\nBlood flows in a torrent, your vision dimming.\nYou sway on your feet, the world spinning.\n"},
        {"\b, ", inserted_word, " pierces your throat, the point ending your life.\nBlood pools beneath you as the world goes dark.\nYou fall, death's embrace claiming your soul.\n"},
    }},
    {{
        {"\b, ", inserted_word, " clips your forehead, drawing a thin red line.\nA trickle of blood runs from the scratch.\nYou wince, brushing off the sudden sting.\n"},
        {"\b, ", inserted_word, " embeds in your shoulder, the point biting flesh.\nBlood flows freely from the torn skin.\nYou gasp, pain spreading through your body.\n"},
        {"\b, ", inserted_word, " rips through your side, the shaft tearing muscle.\nBlood pours out, soaking you in crimson.\nYou stagger, clutching the wound in agony.\n"},
        {"\b, ", inserted_word, " pierces your leg, knocking the wind from you.\nBlood gushes with every beat of your heart.\nYou struggle to stay upright, reeling from the shock.\n"},
        {"\b, ", inserted_word, " strikes your chest, the shock draining you.\nBlood pours down, leaving you cold and weak.\nYou sway, barely conscious, fighting to stand.\n"},
        {"\b, ", inserted_word, " finds your gut, the shaft driving deep into you.\nBlood flows freely as your heart falls silent.\nYou collapse, death's cold grip claiming you.\n"},
    }},
    {{
        {"\b, ", inserted_word, " skims your ear, barely breaking the skin.\nA thin line of blood wells up, stinging your skin.\nYou flinch, shaking off the minor pain.\n"},
        {"\b, ", inserted_word, " slices across your hand, the pain flaring hot.\nBlood seeps from the wound, staining your clothes.\nYou grit your teeth, clutching the wound.\n"},
        {"\b, ", inserted_word, " pierces your side, the pain searing through you.\nBlood flows steadily, running down in a red stream.\nYou cry out, stumbling under the pain.\n"},
        {"\b, ", inserted_word, " hits your knee, the shaft grinding against bone.\nBlood gushes around the shaft, soaking the ground.\nYou drop to one knee, gasping in agony.\n"},
        {"\b, ", inserted_word, " grazes your neck, the pain blinding you.\nBlood pours out, your strength draining with it.\nYou teeter on collapse, your sight swimming.\n"},
        {"\b, ", inserted_word, " hits your heart, ending the fight for you.\nBlood pours in a torrent, your vision fading to black.\nYou fall, death's darkness closing over you.\n"},
    }},
    {{
        {"\b, a glancing arrow catches your arm, leaving a shallow cut.\nA few drops of blood emerge, stinging your skin lightly.\nYou wince, brushing off the minor but sharp discomfort.\n"},
        {"\b, ", inserted_word, " grazes your shoulder, jarring your whole frame.\nBlood flows down, soaking the cloth around it.\nYou stagger, the pain throbbing sharply.\n"},
        {"\b, ", inserted_word, " clips your elbow, the burning pain flaring.\nBlood gushes from the wound, spattering the ground.\nYou reel, gasping for breath.\n"},
        {"\b, ", inserted_word, " embeds in your foot, the agony crippling you.\nBlood pours from the wound in a dark flood.\nYou stumble, barely keeping your feet.\n"},
        {"\b, ", inserted_word, " pierces your side, the pain buckling your legs.\nBlood gushes freely, your footing slipping on it.\nYou stumble, barely clinging to consciousness.\n"},
        {"\b, ", inserted_word, " strikes your back, stealing your final breath.\nBlood gushes out, taking the last of your strength.\nYou collapse, death's silence taking you.\n"},
    }},
    {{
        {"\b, ", inserted_word, " skims your wrist, the sharp edge nicking the skin.\nA few drops of blood fall to the ground.\nYou grimace, steadying yourself quickly.\n"},
        {"\b, ", inserted_word, " grazes your thigh, the sting spreading deep.\nBlood seeps out steadily, warm and sticky.\nYou groan, pressing a hand to the wound.\n"},
        {"\b, ", inserted_word, " cuts across your abdomen, tearing the flesh open.\nBlood seeps through your fingers as you press it.\nYou double over, fighting the pain.\n"},
        {"\b, ", inserted_word, " strikes your chest, the point lodging deep.\nBlood flows freely, pooling at your feet.\nYou sway, the pain almost too much.\n"},
        {"\b, ", inserted_word, " hits your shoulder, the point driving deep inside.\nBlood flows in a torrent, your vision dimming.\nYou sway on your feet, the world spinning.\n"},
        {"\b, ", inserted_word, " pierces your skull, the point ending your life.\nBlood pools beneath you as the world goes dark.\nYou fall, death's embrace claiming your soul.\n"},
    }},
    {{
        {"\b, ", inserted_word, " clips your jaw, drawing a thin red line.\nA trickle of blood runs from the scratch.\nYou wince, brushing off the sudden sting.\n"},
        {"\b, ", inserted_word, " grazes your ribs, the point biting into the flesh.\nBlood flows freely from the torn skin.\nYou gasp, pain spreading through your body.\n"},
        {"\b, ", inserted_word, " slices across your back, the shaft tearing muscle.\nBlood pours out, soaking you in crimson.\nYou stagger, clutching the wound in agony.\n"},
        {"\b, ", inserted_word, " pierces your arm, knocking the wind from you.\nBlood gushes with every beat of your heart.\nYou struggle to stay upright, reeling from the shock.\n"},
        {"\b, ", inserted_word, " strikes your hip, the shock draining you.\nBlood pours down, leaving you cold and weak.\nYou sway, barely conscious, fighting to stand.\n"},
        {"\b, ", inserted_word, " finds your abdomen, the shaft driving deep.\nBlood flows freely as your heart falls silent.\nYou collapse, death's cold grip claiming you.\n"},
    }},
    {{
        {"\b, ", inserted_word, " nicks your neck, barely breaking the skin.\nA thin line of blood wells up, stinging your skin.\nYou flinch, shaking off the minor pain.\n"},
        {"\b, ", inserted_word, " grazes your elbow, the pain flaring hot.\nBlood seeps from the wound, staining your clothes.\nYou grit your teeth, clutching the wound.\n"},
        {"\b, ", inserted_word, " rips through your thigh, pain searing through you.\nBlood flows steadily, running down in a red stream.\nYou cry out, stumbling under the pain.\n"},
        {"\b, ", inserted_word, " hits your side, the shaft grinding against bone.\nBlood gushes around the shaft, soaking the ground.\nYou drop to one knee, gasping in agony.\n"},
        {"\b, ", inserted_word, " grazes your back, the pain blinding you.\nBlood pours out, your strength draining with it.\nYou teeter on collapse, your sight swimming.\n"},
        {"\b, ", inserted_word, " hits your chest, ending the fight for you.\nBlood pours in a torrent, your vision fading to black.\nYou fall, death's darkness closing over you.\n"},
    }},
    {{
        {"\b, ", inserted_word, " skims your shin, leaving a stinging scratch.\nA drop of blood runs down, warm and slow.\nYou hiss, ignoring the sharp discomfort.\n"},
        {"\b, ", inserted_word, " grazes your chest, the impact jarring your frame.\nBlood flows down, soaking the cloth around it.\nYou stagger, the pain throbbing sharply.\n"},
        {"\b, ", inserted_word, " pierces your shoulder, the burning pain flaring.\nBlood gushes from the wound, spattering the ground.\nYou reel, gasping for breath.\n"},
        {"\b, ", inserted_word, " embeds in your calf, the agony crippling you.\nBlood pours from the wound in a dark flood.\nYou stumble, barely keeping your feet.\n"},
        {"\b, ", inserted_word, " pierces your thigh, the pain buckling your legs.\nBlood gushes freely, your footing slipping on it.\nYou stumble, barely clinging to consciousness.\n"},
        {"\b, ", inserted_word, " strikes your neck, stealing your final breath.\nBlood gushes out, taking the last of your strength.\nYou collapse, death's silence taking you.\n"},
    }},
    {{
        {"\b, ", inserted_word, " clips your finger, the sharp edge nicking skin.\nA few drops of blood fall to the ground.\nYou grimace, steadying yourself quickly.\n"},
        {"\b, ", inserted_word, " grazes your knee, the sting spreading deep.\nBlood seeps out steadily, warm and sticky.\nYou groan, pressing a hand to the wound.\n"},
        {"\b, ", inserted_word, " clips your hip, the point tearing the flesh open.\nBlood seeps through your fingers as you press it.\nYou double over, fighting the pain.\n"},
        {"\b, ", inserted_word, " strikes your arm, the point lodging deep.\nBlood flows freely, pooling at your feet.\nYou sway, the pain almost too much.\n"},
        {"\b, ", inserted_word, " hits your chest, the point driving deep inside.\nBlood flows in a torrent, your vision dimming.\nYou sway on your feet, the world spinning.\n"},
        {"\b, ", inserted_word, " pierces your head, the point ending your life.\nBlood pools beneath you as the world goes dark.\nYou fall, death's embrace claiming your soul.\n"},
    }},
    {{
        {"\b, ", inserted_word, " skims your temple, drawing a thin red line.\nA trickle of blood runs from the scratch.\nYou wince, brushing off the sudden sting.\n"},
        {"\b, ", inserted_word, " grazes your back, the point biting into the flesh.\nBlood flows freely from the torn skin.\nYou gasp, pain spreading through your body.\n"},
        {"\b, ", inserted_word, " cuts across your ribs, the shaft tearing muscle.\nBlood pours out, soaking you in crimson.\nYou stagger, clutching the wound in agony.\n"},
        {"\b, ", inserted_word, " pierces your shoulder, knocking the wind from you.\nBlood gushes with every beat of your heart.\nYou struggle to stay upright, reeling from the shock.\n"},
        {"\b, ", inserted_word, " strikes your abdomen, the shock draining you.\nBlood pours down, leaving you cold and weak.\nYou sway, barely conscious, fighting to stand.\n"},
        {"\b, ", inserted_word, " finds your spine, the shaft driving deep into you.\nBlood flows freely as your heart falls silent.\nYou collapse, death's cold grip claiming you.\n"},
    }},
}};

// Nine ways for a boulder to land, each with six cells that run from a blow shrugged off to the
// player's death, so the order of the cells within a variant carries meaning and must not be
// shuffled. A cell opens with a space and no backspace, so it follows straight on from the
// attacker's line. Its three pieces form one running text whose line breaks may fall inside a
// sentence: the fifth variant's first cell breaks after "with a heavy" and goes on with "thud you
// limp a step". Reword the pieces together, not one by one.
constexpr std::array<Variant, 9> player_boulder_cells{{
    {{
        {" the boulder slams into your side\n", "and stone cracks against your ribs with jarring force, sending pain exploding through your torso as you're \n", "hurled sideways you skid across the dirt and stagger back to your feet, bruised and winded but still defiant.\n"},
        {" the boulder crashes against your shoulder\n", "where armour buckles and bone grinds with a sickening crack, leaving your arm numb from the heavy \n", "impact you drop to one knee in searing agony, blood trickling as you force yourself upright again.\n"},
        {" the boulder smashes into your chest\n", "driving the breath from your lungs in a wet gasp while ribs splinter under the crushing weight\n", "you reel backward coughing blood, vision blurring from the brutal devastating force.\n"},
        {" the boulder strikes your midsection\n", "caving your armour inward and shifting organs violently as you're driven to your knees in torment\n", "each breath burns like fire; your body trembles violently on the edge of collapse.\n"},
        {" the boulder clips your head\n", "making your skull ring loudly while blood pours from a deep gash and the world spins in chaos\n", "you drop to all fours, ears roaring with pain as you desperately cling to consciousness.\n"},
        {" the final boulder crushes you\n", "shattering bones and yielding flesh instantly as your body is flung broken across \n", "the ground darkness claims you amid the thunderous echo of stone and final defeat.\n"},
    }},
    {{
        {" the boulder glances off your arm\n", "and the rough stone scrapes skin from the bone leaving a deep bruise\n", "you shake out the arm and glare back at the giant unbroken.\n"},
        {" the boulder shatters your shield\n", "and splinters fly as the force numbs your arm to the shoulder\n", "you stumble back in pain, forcing yourself upright again.\n"},
        {" the boulder smashes into your chest\n", "driving the air out of you as ribs crack under the stone\n", "you reel backward coughing blood, your vision blurring.\n"},
        {" the boulder strikes your midsection\n", "crushing your armour inward as you are driven to your knees\n", "every breath burns as your body trembles on the edge of collapse.\n"},
        {" the boulder clips your head\n", "and blood pours from a deep gash as the world spins in chaos\n", "you drop to all fours, clinging to consciousness.\n"},
        {" the last boulder crushes your chest\n", "and bones shatter as the stone presses the last breath from you\n", "darkness claims you beneath the giant's throw.\n"},
    }},
    {{
        {" the boulder clips your leg\n", "and the glancing blow spins you half around in a spray of gravel\n", "you catch your balance and square up again, sore but defiant.\n"},
        {" the boulder crashes into your knee\n", "and the joint buckles with a grinding crack as you fall sideways\n", "you drag yourself up in searing agony, blood seeping from the wound.\n"},
        {" the boulder hammers your back\n", "and your spine jars as you are thrown forward into the dirt\n", "you push up on trembling arms, spitting blood.\n"},
        {" the boulder batters your ribs\n", "and something inside tears as you are hurled to the ground\n", "you gasp for air, shaking on the edge of collapse.\n"},
        {" the boulder smashes your shoulder\n", "and the bone is ground to pieces as you are flung aside\n", "you lie in the dirt, barely conscious, fighting to move.\n"},
        {" the boulder crushes your skull\n", "and the world ends in a flash of white and a hollow crack\n", "your body falls still as the stone rolls away.\n"},
    }},
    {{
        {" the boulder hits your shield arm\n", "and the weight of it jars your whole body down to the heels\n", "you grit your teeth and raise your guard, still standing firm.\n"},
        {" the boulder shatters your shield\n", "and bone grinds as you are spun around by the giant's throw\n", "you drop to one knee and heave yourself upright again.\n"},
        {" the boulder crushes your shoulder\n", "and the joint gives way with a wet crack as your arm drops limp\n", "you stagger, the arm hanging useless at your side.\n"},
        {" the boulder crushes your chest\n", "pressing the life from your lungs as bones snap and grind\n", "you wheeze blood, barely able to lift your head.\n"},
        {" the boulder crushes your back\n", "and your legs go numb as you are pinned beneath its weight\n", "you claw at the ground, barely clinging to consciousness.\n"},
        {" the final boulder slams into you\n", "and you are flung broken across the ground like a doll\n", "darkness takes you amid the echo of stone.\n"},
    }},
    {{
        {" the boulder thuds into your thigh\n", "and the stone numbs the muscle from hip to knee with a heavy \n", "thud you limp a step and then plant your feet, still ready to fight.\n"},
        {" the boulder crushes your thigh\n", "and the muscle tears under the weight with a sickening crunch\n", "you stagger, biting back a scream as you find your feet.\n"},
        {" the boulder strikes your leg\n", "and bone snaps as you are knocked flat by the giant's throw\n", "you drag yourself up, the leg barely holding you.\n"},
        {" the boulder smashes your hip\n", "and the bone shatters as your legs fold beneath you\n", "you drag yourself on your elbows, trembling in agony.\n"},
        {" the boulder slams your chest\n", "and your heart stutters as ribs pierce deep inside\n", "you sway on your knees, barely standing.\n"},
        {" the last boulder falls upon you\n", "and its weight grinds flesh and bone into the earth\n", "you breathe no more beneath the giant's stone.\n"},
    }},
    {{
        {" the boulder clips your foot\n", "and pain shoots up your leg as the toes are crushed against the \n", "ground you hop back cursing the giant's throw but stay on your feet.\n"},
        {" the boulder smashes your ankle\n", "and the bone cracks loudly as your leg is torn from under you\n", "you fall hard and claw your way back to your feet.\n"},
        {" the boulder slams your chest\n", "driving you back as ribs splinter under the crushing weight\n", "you reel, coughing blood and gasping for air.\n"},
        {" the boulder hammers your back\n", "and your spine screams as you are thrown face first into the dirt\n", "you lie gasping, barely able to rise.\n"},
        {" the boulder strikes your face\n", "and teeth and blood spray as your head snaps back\n", "you crawl blindly, barely conscious of the ground.\n"},
        {" the boulder crushes your body\n", "and the stone leaves nothing whole as it rolls over you\n", "death claims you in the dust of the giant's throw.\n"},
    }},
    {{
        {" the boulder glances your helm\n", "and the metal rings like a bell while your head snaps to the side\n", "you blink away the stars and stand your ground, dazed but defiant.\n"},
        {" the boulder dents your helm\n", "and your head rings as blood trickles from beneath the metal\n", "you reel sideways, forcing yourself upright again.\n"},
        {" the boulder cracks against your skull\n", "and blood runs into your eyes as the world tilts around you\n", "you stumble blindly, fighting to keep your feet.\n"},
        {" the boulder strikes your head\n", "and your helm splits as darkness crowds the edge of your sight\n", "you sway, the world spinning on the edge of collapse.\n"},
        {" the boulder hits your ribs\n", "and breath leaves you in a bloody cough as bones give way\n", "you sag on trembling legs, barely able to stand.\n"},
        {" the final boulder strikes your head\n", "and your helm caves in as the light leaves your eyes\n", "you fall and never rise again.\n"},
    }},
    {{
        {" the boulder thuds against your shield\n", "and the impact shoves you back a full stride across the dirt\n", "you lower the shield and sneer at the giant, shaken but unbroken.\n"},
        {" the boulder shatters your shield\n", "and the wood bursts apart as your arm goes numb from the heavy \n", "impact you stumble back, gritting your teeth against the pain.\n"},
        {" the boulder caves in your side\n", "and ribs give way as you are hurled across the ground\n", "you crawl up, coughing blood from your ruined side.\n"},
        {" the boulder slams into your stomach\n", "and you fold around the stone as your insides twist and tear\n", "you retch blood, your body trembling violently.\n"},
        {" the boulder crushes your legs\n", "and both give way with a crack that echoes off the stones\n", "you lie broken, clinging to the last of your senses.\n"},
        {" the last boulder smashes into you\n", "and the crack of your bones echoes across the field\n", "darkness claims you amid the thunder of stone.\n"},
    }},
    {{
        {" the boulder grazes your side\n", "and the stone tears your clothes and scrapes the skin raw\n", "you stagger and then straighten, bruised but still defiant.\n"},
        {" the boulder crashes into your ribs\n", "and bone creaks as the breath is driven from your lungs\n", "you fold over in agony, then force yourself upright again.\n"},
        {" the boulder smashes your arm\n", "and bone grinds as the limb folds at an impossible angle\n", "you cry out and clutch the broken arm to your chest.\n"},
        {" the boulder crushes your side\n", "and ribs collapse inward as you are driven into the ground\n", "you shake violently, clinging to the edge of consciousness.\n"},
        {" the boulder slams your skull\n", "and the world goes grey and silent as you fall\n", "you stir weakly, barely conscious in the dust.\n"},
        {" the boulder crushes you flat\n", "and the ground shakes as your broken body is buried\n", "your final breath leaves you beneath the stone.\n"},
    }},
}};

// Each of the nine variants is a different spell, from the hellfire bolt to the chaos rift, so the
// variant picks the spell and the cell picks how badly it hurts, with the sixth cell fatal. Cells
// open with a space because uni_dmg_ranged_hellfire has just printed a comma. The exception is the
// hellfire bolt's third cell, which opens with a backspace: it steps back onto that comma and its
// space overwrites it, so the line reads on as "with a hellfire bolt striking your chest" without
// a comma. A new cell has to pick one of these two openings.
constexpr std::array<Variant, 9> player_demon_spell_cells{{
    {{
        {" a hellfire bolt grazes your side with searing heat\n", "flames lick across armour leaving a faint scorch mark, the sharp sting of brimstone lingers in the air,\n", "you flinch briefly but brush off the embers and stand firm, still ready to fight.\n"},
        {" a hellfire bolt slams into your shoulder with infernal fury\n", "flames cling and burn through leather, blistering skin instantly as heat sears deep into muscle,\n", "you stagger half a step, gritting teeth while acrid smoke rises from the blackened wound.\n"},
        {"\b with a hellfire bolt striking your chest with roaring intensity\n", "fire burrows inward with searing force, ribs glowing hot as flesh chars and breath comes in painful \n", "gasps, you reel backward coughing ash, the wound pulsing with unholy light beneath your skin.\n"},
        {" hellfire bolt engulfs your torso in a blazing torrent\n", "flames claw deep into muscle and bone, skin splitting as infernal heat boils blood beneath the\n", "surface, you drop to one knee clutching the charred ruin, agony threatening to overwhelm you.\n"},
        {" a hellfire bolt consumes your chest in roaring flames\n", "flames tear through flesh and crack ribs as organs sear and smoke pours from every \n", "wound, you collapse forward gasping in torment, barely clinging to consciousness.\n"},
        {" a final hellfire bolt engulfs you completely\n", "infernal flames devour flesh and bone from within in a blinding surge of plasma \n", "and ash, only scorched remains and fading embers mark where you fell.\n"},
    }},
    {{
        {" shadow tendrils lash across your arm\n", "a faint trace of cold darkness spreads where it touched, a sting that fades quickly,\n", "you shake it off and stand firm, still ready to fight.\n"},
        {" shadow tendrils coil around your chest\n", "cold darkness sinks into the flesh and the skin darkens around the wound,\n", "you stagger back a step, gritting your teeth against the pain.\n"},
        {" shadow tendrils sink into your side\n", "cold darkness spreads inward with a dreadful force as the flesh beneath begins to \n", "wither, you reel backward gasping as the wound throbs with unholy power.\n"},
        {" shadow tendrils ravage your torso\n", "cold darkness tears through muscle and bone as the skin splits and smokes,\n", "you drop to one knee, agony threatening to overwhelm you.\n"},
        {" shadow tendrils consume your body\n", "cold darkness floods every part of you as your strength pours out of the \n", "wounds, you collapse forward, barely clinging to life.\n"},
        {" final shadow tendrils wrap around you completely\n", "cold darkness swallows flesh and bone from within until nothing is \n", "left, only an empty shell lies in the demon's wake.\n"},
    }},
    {{
        {" a spell of decay brushes your leg\n", "a faint trace of rot spreads where it touched, a sting that fades quickly,\n", "you shake it off and stand firm, still ready to fight.\n"},
        {" a spell of decay touches your shoulder\n", "rot sinks into the flesh and the skin darkens around the wound,\n", "you stagger back a step, gritting your teeth against the pain.\n"},
        {" a spell of decay burrows into your side\n", "rot spreads inward with a dreadful force as the flesh beneath begins to \n", "wither, you reel backward gasping as the wound throbs with unholy power.\n"},
        {" a spell of decay ravages your chest\n", "rot tears through muscle and bone as the skin splits and smokes,\n", "you drop to one knee, agony threatening to overwhelm you.\n"},
        {" a spell of decay consumes your body\n", "rot floods every part of you as your strength pours out of the \n", "wounds, you collapse forward, barely clinging to life.\n"},
        {" a final spell of decay consumes you utterly\n", "rot swallows flesh and bone from within until nothing is \n", "left, only ash and an empty shell remain where you fell.\n"},
    }},
    {{
        {" a soul-draining spell grazes your shoulder\n", "a faint trace of weariness spreads where it touched, a sting that fades quickly,\n", "you shake it off and stand firm, still ready to fight.\n"},
        {" a soul-draining spell touches your chest\n", "weariness sinks into the flesh and the skin darkens around the wound,\n", "you stagger back a step, gritting your teeth against the pain.\n"},
        {" a soul-draining spell sinks into your heart\n", "weariness spreads inward with a dreadful force as the flesh beneath begins to \n", "wither, you reel backward gasping as the wound throbs with unholy power.\n"},
        {" a soul-draining spell ravages your essence\n", "weariness tears through muscle and bone as the skin splits and smokes,\n", "you drop to one knee, agony threatening to overwhelm you.\n"},
        {" a soul-draining spell consumes your essence\n", "weariness floods every part of you as your strength pours out of the \n", "wounds, you collapse forward, barely clinging to life.\n"},
        {" a final soul-draining spell consumes you completely\n", "weariness swallows flesh and bone from within until nothing is \n", "left, only ash and an empty shell remain where you fell.\n"},
    }},
    {{
        {" blood spell grazes your arm\n", "a faint trace of boiling blood spreads where it touched, a sting that fades quickly,\n", "you shake it off and stand firm, still ready to fight.\n"},
        {" blood spell touches your side\n", "boiling blood sinks into the flesh and the skin darkens around the wound,\n", "you stagger back a step, gritting your teeth against the pain.\n"},
        {" blood spell sinks into your veins\n", "boiling blood spreads inward with a dreadful force as the flesh beneath begins to \n", "wither, you reel backward gasping as the wound throbs with unholy power.\n"},
        {" blood spell ravages your torso\n", "boiling blood tears through muscle and bone as the skin splits and smokes,\n", "you drop to one knee, agony threatening to overwhelm you.\n"},
        {" blood spell consumes your body\n", "boiling blood floods every part of you as your strength pours out of the \n", "wounds, you collapse forward, barely clinging to life.\n"},
        {" final blood spell consumes you utterly\n", "boiling blood swallows flesh and bone from within until nothing is \n", "left, only ash and an empty shell remain where you fell.\n"},
    }},
    {{
        {" void orb grazes your shoulder\n", "a faint trace of emptiness spreads where it touched, a sting that fades quickly,\n", "you shake it off and stand firm, still ready to fight.\n"},
        {" void orb touches your ribs\n", "emptiness sinks into the flesh and the skin darkens around the wound,\n", "you stagger back a step, gritting your teeth against the pain.\n"},
        {" void orb sinks into your chest\n", "emptiness spreads inward with a dreadful force as the flesh beneath begins to \n", "wither, you reel backward gasping as the wound throbs with unholy power.\n"},
        {" void orb ravages your torso\n", "emptiness tears through muscle and bone as the skin splits and smokes,\n", "you drop to one knee, agony threatening to overwhelm you.\n"},
        {" void orb consumes your essence\n", "emptiness floods every part of you as your strength pours out of the \n", "wounds, you collapse forward, barely clinging to life.\n"},
        {" final void orb consumes you completely\n", "emptiness swallows flesh and bone from within until nothing is \n", "left, only ash and an empty shell remain where you fell.\n"},
    }},
    {{
        {" infernal whip grazes your leg\n", "a faint trace of searing pain spreads where it touched, a sting that fades quickly,\n", "you shake it off and stand firm, still ready to fight.\n"},
        {" infernal whip strikes your back\n", "searing pain sinks into the flesh and the skin darkens around the wound,\n", "you stagger back a step, gritting your teeth against the pain.\n"},
        {" infernal whip lashes your side\n", "searing pain spreads inward with a dreadful force as the flesh beneath begins to \n", "wither, you reel backward gasping as the wound throbs with unholy power.\n"},
        {" infernal whip tears across your chest\n", "searing pain tears through muscle and bone as the skin splits and smokes,\n", "you drop to one knee, agony threatening to overwhelm you.\n"},
        {" infernal whip consumes your torso\n", "searing pain floods every part of you as your strength pours out of the \n", "wounds, you collapse forward, barely clinging to life.\n"},
        {" final infernal whip consumes you utterly\n", "searing pain swallows flesh and bone from within until nothing is \n", "left, only ash and an empty shell remain where you fell.\n"},
    }},
    {{
        {" burning gaze brushes your face\n", "a faint trace of heat spreads where it touched, a sting that fades quickly,\n", "you shake it off and stand firm, still ready to fight.\n"},
        {" burning gaze touches your arm\n", "heat sinks into the flesh and the skin darkens around the wound,\n", "you stagger back a step, gritting your teeth against the pain.\n"},
        {" burning gaze pierces your chest\n", "heat spreads inward with a dreadful force as the flesh beneath begins to \n", "wither, you reel backward gasping as the wound throbs with unholy power.\n"},
        {" burning gaze ravages your face\n", "heat tears through muscle and bone as the skin splits and smokes,\n", "you drop to one knee, agony threatening to overwhelm you.\n"},
        {" burning gaze consumes your skull\n", "heat floods every part of you as your strength pours out of the \n", "wounds, you collapse forward, barely clinging to life.\n"},
        {" final burning gaze consumes you completely\n", "heat swallows flesh and bone from within until nothing is \n", "left, only ash and an empty shell remain where you fell.\n"},
    }},
    {{
        {" chaos rift grazes your side\n", "a faint trace of madness spreads where it touched, a sting that fades quickly,\n", "you shake it off and stand firm, still ready to fight.\n"},
        {" chaos rift touches your leg\n", "madness sinks into the flesh and the skin darkens around the wound,\n", "you stagger back a step, gritting your teeth against the pain.\n"},
        {" chaos rift sinks into your ribs\n", "madness spreads inward with a dreadful force as the flesh beneath begins to \n", "wither, you reel backward gasping as the wound throbs with unholy power.\n"},
        {" chaos rift ravages your torso\n", "madness tears through muscle and bone as the skin splits and smokes,\n", "you drop to one knee, agony threatening to overwhelm you.\n"},
        {" chaos rift consumes your body\n", "madness floods every part of you as your strength pours out of the \n", "wounds, you collapse forward, barely clinging to life.\n"},
        {" final chaos rift consumes you utterly\n", "madness swallows flesh and bone from within until nothing is \n", "left, only ash and an empty shell remain where you fell.\n"},
    }},
}};
// clang-format on

}  // namespace

// Joins the eleven arrow and quarrel variants to the player's record. Their cells open with a
// backspace and a comma, which replace the last character of the attacker's line, and then usually
// hold inserted_word, the slot for the missile's name. With "a quarrel" passed in, the first
// variant's second cell reads ", a quarrel thuds into your shoulder". The name must bring its own
// article, since the cells have none, and must be singular to agree with verbs such as "thuds".
// The extern is needed because a constexpr variable at namespace scope is otherwise visible in its
// own source file only.
extern constexpr NarrationTable player_missile{"uni_dmg_ranged", Attack::missile, player_record,
                                               VariantStore::hit_message_variant, player_missile_cells};
// The check runs while compiling, so a table that does not pass catalogued stops the build and
// costs nothing in play. It can be written here because the table and its cells are constexpr; a
// cell built from a run-time value would no longer compile. The declared array sizes help only in
// part: a twelfth variant in the array of eleven is a compile error, but leaving one out is legal
// C++ and fills the gap with an empty variant, so change the size together with the rows.
static_assert(catalogued(player_missile));
// The boulder table names the same store, hit_message_variant, as the arrow and spell tables. The
// three therefore share one remembered variant, and a number found there means nothing without
// knowing which attack was told last: 8 is the last boulder variant but only the ninth of eleven
// arrow variants. Code that reads the number back should do so before another hit is narrated. The
// name in quotes matches the routine that narrates this table, so rename the two together.
extern constexpr NarrationTable player_boulder{"uni_dmg_ranged_boulder", Attack::boulder, player_record,
                                               VariantStore::hit_message_variant, player_boulder_cells};
// Each table has its own check placed straight after it, so a failed build points at the table at
// fault. A new table in this file needs its own line, as the assertion for one table says nothing
// about the others.
static_assert(catalogued(player_boulder));
// Spells get their own Attack value and their own cells, though they share the player's record and
// the variant store with the other two tables. The cells hold no inserted_word, because the spell
// is already named in the text of each variant; that is why narrate is called for this table
// without a word. The table alone does not give a whole sentence: the comma before the spell comes
// from uni_dmg_ranged_hellfire, so narrating it from elsewhere needs the same comma first.
extern constexpr NarrationTable player_demon_spell{"uni_dmg_ranged_hellfire", Attack::demon_spell, player_record,
                                                   VariantStore::hit_message_variant, player_demon_spell_cells};
// This covers the table's contents at compile time, but the comma printed ahead of the cells lies
// outside the table, so how the two join has to be checked by reading them together.
static_assert(catalogued(player_demon_spell));

// Needs no lead-in and no word: the boulder cells bring their own leading space and name the
// boulder themselves. Printing a comma first, as the hellfire routine does, would put one before
// "the boulder". The attacker's line must already be on the screen and the cursor still at its
// end, since the first piece is the rest of that sentence. The wording depends on the player's
// state, so the damage has to be taken off before the call, or a deadly throw would be told as a
// lesser one.
void uni_dmg_ranged_boulder() { narrate(player_boulder); }

// The organ collectors shoot crossbows; every other archer an arrow.
void uni_dmg_ranged() {
  // Starts as an arrow and turns into a quarrel only on a match, so a fight without organ
  // collectors, where the loop below has nothing to visit, gives "an arrow".
  bool quarrel = false;
  // The routine takes no attacker as a parameter, so it works out the weapon from the creatures'
  // turn_state. One organ collector in state 5 is enough, and later records cannot undo the choice
  // because the flag is never set back: with states 2, 5 and 1 the result is still a quarrel. The
  // loop depends on turn_state still holding its value for the shot, so this routine has to run
  // before that state moves on. The records are read through a const reference and are not changed
  // here.
  for (const CreatureRecord& r : kind_instances("organ collector"))
    if (r.turn_state == 5) quarrel = true;
  // The word fills the inserted_word slot of the chosen cell. Both choices carry their article,
  // "a" or "an", because the cell goes from the comma straight to the slot and then to the verb.
  // With an arrow, the first variant's first cell becomes ", an arrow grazes your arm". A further
  // missile needs only another phrase of this form here, provided that the verbs and the later
  // mentions of a shaft or point still suit it.
  narrate(player_missile, quarrel ? "a quarrel" : "an arrow");
  // Comes after the narration, so the hit is described before anything this check does. Of the
  // three routines here only this one makes the call; the boulder and hellfire routines end with
  // their text. Keep that difference in mind before merging the three into one helper, as the
  // merged routine would either add the check to two attacks or drop it from this one.
  player_damage_taken_check();
}
// Works in two steps that must stay together and in this order: the comma closes the attacker's
// phrase, then the table supplies the spell and its effect. Take an attacker's line that ends in a
// space: the comma takes the place of that space, and the cell " void orb touches your ribs"
// brings a new one, giving ", void orb touches your ribs". Unlike uni_dmg_ranged it looks at no
// creature records, since the drawn variant alone settles which spell is named.
void uni_dmg_ranged_hellfire() {
  // The backspace steps over the last character of the attacker's line and the comma is written in
  // its place, so that line must end in a character that can be lost. The comma is printed here
  // because the spell cells, unlike the arrow cells, do not carry it. Moving it into the cells
  // would also mean changing the hellfire cell that opens with a backspace, which counts on the
  // comma being the last thing printed. Nothing else may be printed between this and the
  // narration.
  print("\b,");
  narrate(player_demon_spell);
}
