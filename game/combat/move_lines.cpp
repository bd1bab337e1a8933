// The variants of every combat move's flavour line, set by set.
#include <array>

#include "combat/move_lines.h"

namespace {

using L = std::string_view;

// Every set is a plain array whose length comes from its entries, so a line can be added or
// removed without changing a count anywhere. This one has five lines where the armed set has ten.
// The lines mention only arms, hands and stance, so they stay true with nothing in hand.
constexpr L parry_unarmed[] = {
    "You ready your arms to block an incoming attack.",
    "You raise your forearms, ready to knock the blow aside.",
    "You bring your hands up to guard your face and chest.",
    "You turn side on and ready your arms to turn the strike.",
    "You tuck your elbows in, ready to catch the blow on your arms.",
};
// The weapon is never named by type, so one set fits whatever the player holds. Both parry sets
// speak of getting ready and never of the result, because the opponent's blow has yet to come.
constexpr L parry_armed[] = {
    "You ready yourself to deftly parry your opponent's strike.",
    "You raise your weapon across your body to meet the coming blow.",
    "You hold your weapon high, ready to turn the attack aside.",
    "You set your feet and angle your weapon to catch the strike.",
    "You watch your foe's shoulders, ready to parry whatever comes.",
    "You bring your weapon into a tight guard.",
    "You ready a sharp parry, weapon angled to deflect.",
    "You shift your grip and wait to beat the blow away.",
    "You hold your guard low, ready to sweep the strike aside.",
    "You keep your weapon between you and your foe, ready to parry.",
};
// Dodging has a single set with no armed or unarmed split, so a new line here should not mention a
// weapon or empty hands. Like the parries, these lines promise readiness and not success.
constexpr L dodge[] = {
    "You prepare to dodge to the side, readying yourself to evade the attack.",
    "You bend your knees, ready to spring out of the way.",
    "You keep light on your feet, ready to slip the blow.",
    "You watch for the strike, ready to duck under it.",
    "You sway back, ready to let the attack pass you by.",
    "You shift your weight to the balls of your feet, ready to move.",
    "You ready yourself to roll away from the coming blow.",
    "You keep your distance, ready to sidestep.",
    "You crouch low, ready to leap aside.",
    "You weave from side to side, hard to pin down.",
};
// Several lines name a dagger or a blade, so this set reads correctly only with such a weapon. The
// wording also takes for granted that the player was hidden until this moment.
constexpr L backstab[] = {
    "You emerge from the shadows and backstab your foe.",
    "You slip out of hiding and drive your blade into their back.",
    "You strike from the darkness, your dagger seeking a gap in their guard.",
    "Unseen until the last moment, you plunge your blade between their shoulders.",
    "You glide from cover and stab at the back of their neck.",
    "You step out of the gloom and bury your dagger in their side.",
    "From the shadows you lunge, blade aimed at their kidneys.",
    "You close in silently and strike at their unguarded back.",
    "You uncoil from hiding, your dagger flashing towards their spine.",
    "You strike like a viper from the dark, blade first.",
};
// This is the bare-handed form of the jab. Some source lines hold two entries, so count by commas:
// there are six here. The first has no "You", so code that uses the lines can't rely on how they
// begin.
constexpr L jab_punch[] = {
    "A quick uppercut towards their chin.",          "You snap a straight punch at their nose.",
    "You throw a fast left hook at their jaw.",      "You jab your fist into their ribs.",
    "You fire off two quick punches at their face.", "You drive a short punch into their gut.",
};
// Each line has the player leave hiding as part of the move, so it would read wrongly for a jab
// made in the open.
constexpr L jab_hidden[] = {
    "You spring from the shadows and drive a quick jab towards their side.",
    "You burst from hiding with a fast jab at their ribs.",
    "You leap out of cover and jab at their unguarded flank.",
    "You dart from the shadows, jabbing at their midriff.",
    "You step from concealment and stab quickly at their side.",
    "You lunge from hiding with a short, sharp jab.",
};
// This is the general jab, for neither fists nor hiding. It doesn't mention the weapon, which
// leaves it free to follow any.
constexpr L jab[] = {
    "You jab forward with speed, aiming to disrupt their balance.",
    "You make a quick jab at their chest.",
    "You flick a fast jab towards their face.",
    "You jab at their shoulder, testing their guard.",
    "You dart in with a short jab and pull back.",
    "You jab low, aiming at their legs.",
    "You strike with a quick jab at their side.",
    "You thrust a short jab at their centre.",
};
// Slicing has one set for an attack from hiding, while chopping and thrusting each have two, one
// of them for rogues.
constexpr L slice_hidden[] = {
    "You spring from the shadows and slice towards their exposed flank.",
    "You burst from cover with a slicing cut at their side.",
    "You leap from hiding and slice across their back.",
    "You step out of the dark and slash at their legs.",
    "You surge from concealment with a sweeping slice.",
    "You dart from the shadows, slicing at their arm.",
    "You erupt from hiding and cut across their shoulder.",
    "You slip from cover and slice at their unguarded ribs.",
};
// With no weapon to cut with, the slice becomes a kick. Every line has to describe a leg or foot,
// since the plain slice lines speak of cuts and weapons.
constexpr L slice_kick[] = {
    "You lash your foot out in a swift kick, trying to catch your foe off-balance.",
    "You sweep a low kick at their shins.",
    "You snap a roundhouse kick at their side.",
    "You kick out at their knee.",
    "You whip your leg around in a fast kick.",
    "You hook a kick at their thigh.",
};
// The opponent is always "your foe" or "they" here, so the same line suits a rat, a troll or a
// person with nothing to fill in.
constexpr L slice[] = {
    "You perform a quick slicing cut across your foe's guard.",
    "You slice at their arm with a flick of your weapon.",
    "You draw a swift cut across their chest.",
    "You slice low at their legs.",
    "You sweep your weapon in a flat slicing arc.",
    "You cut diagonally across their body.",
    "You slice at their shoulder and step back.",
    "You flick a slicing cut at their face.",
    "You carve a quick cut across their flank.",
    "You slash across their guard in a fast arc.",
};
// This is the rogue's chop from hiding. Its lines lean on stealth, with words such as "silently"
// and "slip", where the next set has the player charge and storm out. Keep that difference when
// adding lines, as it is all that separates the two sets.
constexpr L chop_rogue_hidden[] = {
    "You spring from the shadows and deliver a brutal chopping strike to their flank.",
    "You drop from hiding with a savage chop at their neck.",
    "You lunge from the dark and chop down at their shoulder.",
    "You emerge silently and hack at their unguarded side.",
    "You burst from cover with a vicious chop at their back.",
    "You step from the shadows and bring a hard chop down on their arm.",
    "You leap from concealment, chopping at their legs.",
    "You slip from the gloom and chop at the join of their armour.",
};
// This is the chop from hiding without the rogue's touch. It has the same number of lines as the
// rogue's set, eight, but nothing requires the two to match.
constexpr L chop_hidden[] = {
    "You spring from concealment and deliver a chopping arc at their side, then hold to read their guard.",
    "You charge from cover with a heavy chop at their shoulder.",
    "You rise from hiding and chop down hard.",
    "You burst out and hack at their flank.",
    "You step out of the shadows with a downward chop.",
    "You leap from concealment, chopping at their arm.",
    "You storm from cover and chop at their legs.",
    "You lurch from hiding and bring your weapon down in a chop.",
};
// Each line names the hand, which keeps the text true for an unarmed player; the plain chop below
// speaks of a weapon instead.
constexpr L chop_hand[] = {
    "You snap your open hand in a chopping arc toward their cheek, then withdraw to test their guard.",
    "You chop the edge of your hand at their neck.",
    "You bring a hand chop down on their collarbone.",
    "You chop at their wrist with the side of your hand.",
    "You aim a sharp hand chop at their throat.",
    "You swing a hand chop at their temple.",
};
// This is the fallback chop, made in the open with a weapon. Because some lines mention the weapon
// outright, it can't stand in for the hand chop.
constexpr L chop[] = {
    "You bring your weapon down in a solid chopping arc to unbalance them.",
    "You chop hard at their shoulder.",
    "You raise your weapon and chop down at their head.",
    "You hack at their side with a heavy chop.",
    "You chop at their legs, trying to take them down.",
    "You bring a brutal chop down on their guard.",
    "You chop diagonally across their body.",
    "You heave your weapon into a crushing chop.",
    "You chop at their arm to weaken their grip.",
    "You swing a heavy downward chop.",
};
// Here the rogue's version is about precision, aiming at gaps, kidneys and the throat, while the
// set after it stresses force.
constexpr L thrust_rogue_hidden[] = {
    "You spring from the shadows and drive a precise thrust towards their ribs.",
    "You glide from hiding and thrust at the gap in their armour.",
    "You slip from the dark and thrust at their kidneys.",
    "You emerge without a sound and thrust at their throat.",
    "You strike from cover with a needle-sharp thrust.",
    "You lunge out of the gloom, thrusting at their heart.",
    "You step from the shadows and thrust beneath their guard.",
    "You dart from concealment and thrust at their back.",
};
// These lines share the theme of breaking cover with the rogue's thrusts, yet they never claim
// that the player went unheard.
constexpr L thrust_hidden[] = {
    "You spring from concealment and thrust at their midsection with fierce intent.",
    "You charge out of hiding with a straight thrust.",
    "You leap from cover and thrust at their chest.",
    "You burst from the shadows, thrusting at their side.",
    "You rush from hiding and thrust hard at their belly.",
    "You step from concealment with a driving thrust.",
    "You lunge from cover and thrust at their ribs.",
    "You break from hiding with a fierce thrust.",
};
// This is the unarmed thrust. The kicks go straight ahead, unlike the sweeping kicks of the slice,
// so the two unarmed moves stay distinct to the reader.
constexpr L thrust_front_kick[] = {
    "You drive a snapping front kick straight into their torso.",
    "You stamp a front kick into their stomach.",
    "You push a front kick at their chest.",
    "You thrust your heel into their midsection.",
    "You fire a front kick at their knee.",
    "You launch a straight front kick at their hips.",
};
// These are thrusts in the open. Some lines name the weapon and others only the lunge, but none
// mentions shadows or cover.
constexpr L thrust[] = {
    "You lunge forward with a powerful thrust, aiming for a sudden, crippling blow.",
    "You thrust straight at their chest.",
    "You drive your weapon forward at their belly.",
    "You lunge and thrust at their throat.",
    "You thrust low at their thigh.",
    "You step in with a hard thrust at their side.",
    "You extend fully into a long thrust.",
    "You thrust at the centre of their guard.",
    "You drive a sharp thrust at their shoulder.",
    "You lunge with a sudden thrust at their ribs.",
};
// Each line shows a threat that is withdrawn, so no line should describe contact. The fakes use
// fists, elbows, knees and legs only.
constexpr L feint_unarmed[] = {
    "You fake a kick to their knee, then pull it back.",
    "You feint a punch to their face and shift your stance.",
    "You start a knee strike and turn it into a step.",
    "You fake a palm strike to their chest.",
    "You cock your fist as if to swing, then hold.",
    "You fake a low kick and watch them flinch.",
    "You dip your shoulder as if to charge, then stop.",
    "You flick a fake jab with your fist.",
    "You fake a sweep of your leg.",
    "You feint an elbow strike, then reset your feet.",
};
// This is the armed counterpart, ten lines like the unarmed set. There is no set for a feint from
// hiding.
constexpr L feint[] = {
    "You shift your weight and mime a strike to the left, preparing to feint.",
    "You fake a cut high and watch their guard rise.",
    "You start a thrust and pull it back at the last moment.",
    "You feint a chop to their shoulder.",
    "You twitch your weapon towards their legs, then reset.",
    "You feint to the right and step to the left.",
    "You fake a lunge and check their reaction.",
    "You draw their eye with a feint at their face.",
    "You feint a slice and settle into your stance.",
    "You make a false strike to open their guard.",
};

// The order here is the contract: an entry's position must equal the value of its MoveLines
// enumerator, and nothing in this file checks that. Swapping two entries would still compile and
// print one move's text for another. The size is fixed at 20, so an extra entry fails to compile,
// but a missing one leaves an empty span at the end. Each span carries its own length, which lets
// sets of five, six, eight and ten lines share one table.
constexpr std::array<std::span<const L>, 20> sets{{
    parry_unarmed,
    parry_armed,
    dodge,
    backstab,
    jab_punch,
    jab_hidden,
    jab,
    slice_hidden,
    slice_kick,
    slice,
    chop_rogue_hidden,
    chop_hidden,
    chop_hand,
    chop,
    thrust_rogue_hidden,
    thrust_hidden,
    thrust_front_kick,
    thrust,
    feint_unarmed,
    feint,
}};

}  // namespace

// The enumerator's value is used directly as the index: 0 gives parry_unarmed, 9 gives slice and
// 19 gives feint. The lookup has no bounds check, so a value of 20 or more, or a negative one
// turned into a huge index by the cast, is undefined behaviour. The span refers to constant arrays
// that last for the whole run, so the caller may keep it. Its size differs from set to set, so a
// random pick must be limited by size() and not by a fixed number.
std::span<const std::string_view> move_lines(MoveLines set) { return sets[static_cast<std::size_t>(set)]; }
