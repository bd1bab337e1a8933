// The command chain as data: all 548 positions in order, with their words, owning folder, handler and time cost.
#include "shell/command_table.h"

#include "world/globals.h"

namespace {

// Each wN array holds the spellings for the row at position N, and the row picks it up by that
// name. The match between the two numbers is kept by hand: nothing in the language ties w82 to
// position 82. There are gaps at 18, 19, 48, 56 and 281 because those rows are Form::step and
// carry an empty word list. Inserting a command in the middle therefore means renumbering the
// later arrays, their rows and the names the rows use, together. The arrays are constexpr at
// namespace scope, so they have static storage and the rows can refer to them for the whole run.
constexpr Word w1[] = {{"display 1"}};
// A mode with two settings is written as two separate phrases with two rows, not as one phrase
// with an argument. Nothing in a Form::words row can carry the number, so a third setting would
// need its own array and position.
constexpr Word w2[] = {{"display 2"}};
// The first seventeen rows stand ahead of the two step rows at 18 and 19, step_gm_mode_skip and
// step_ambush. Someone reading the table from the top meets these phrases before either step.
// Moving one of them below 19 would put both steps in front of it, which is a change of behaviour
// and not just of layout.
constexpr Word w3[] = {{"skip"}};
constexpr Word w4[] = {{"wz63"}};
constexpr Word w5[] = {{"hndf2"}};
constexpr Word w6[] = {{"qkoj8"}};
// The trailing space is part of the text. The row is Form::prefix, so what follows the space is
// the argument, and without the space a longer word with the same beginning would fit too. The row
// also names WorldState::stalk_target_name in its last column, the same member that the "stalk "
// row at 544 names, so the two commands share that piece of state. A change to how either one uses
// the member has to take the other into account.
constexpr Word w7[] = {{"mgvwl7 "}};
// Positions 8 to 17 form five pairs, with save_game on the even positions and load_game on the odd
// ones. The five save rows differ from each other only in position, id and word, and so do the
// five load rows; the handler column is the same within each kind. Exchanging the words of two
// neighbours would turn a save into a load without any compile error, so edit these in pairs and
// check the handler beside each.
constexpr Word w8[] = {{"6gpez4"}};
constexpr Word w9[] = {{"7xdqi8"}};
constexpr Word w10[] = {{"6mfxp3"}};
constexpr Word w11[] = {{"3ocic7"}};
constexpr Word w12[] = {{"5rhax0"}};
constexpr Word w13[] = {{"7ubxo4"}};
constexpr Word w14[] = {{"7ayyv9"}};
constexpr Word w15[] = {{"0ehzu9"}};
constexpr Word w16[] = {{"3axgz9"}};
constexpr Word w17[] = {{"3aima0"}};
// Both the short and the long form of the eight compass directions are listed, along with up, down
// and three ways to say outside. They are literal phrases: the table does not split "peer" from
// its direction, so the row can't tell peer_command which of the twenty-three was typed. A new
// direction has to be added here in each spelling the player may use. The row costs 10 seconds
// with Timing::after.
constexpr Word w20[] = {{"peer n"}, {"peer north"}, {"peer ne"}, {"peer northeast"}, {"peer e"}, {"peer east"}, {"peer se"}, {"peer southeast"}, {"peer s"}, {"peer south"}, {"peer sw"}, {"peer southwest"}, {"peer w"}, {"peer west"}, {"peer nw"}, {"peer northwest"}, {"peer up"}, {"peer u"}, {"peer down"}, {"peer d"}, {"peer outside"}, {"peer out"}, {"peer door"}};
// This is kept apart from the directional phrases because it has its own handler, peer_around, and
// lists no time cost, while the directions go to peer_command and list 10 seconds. Adding "peer
// around" to w20 would give it the other handler and the other cost.
constexpr Word w21[] = {{"peer around"}};
// One row covers movement, and the many places are whole phrases, so "inn" and "go inn" are two
// entries and adding one does not bring the other. The bare nouns need care because later rows use
// the same words: "store" here is movement, while "store " with a space at 540 is an item command.
// Likewise the "climb ..." phrases here stand far above the "climb " prefix at 547. A climbing
// place missing from this list, say "climb wall", fits only that later prefix row and so reaches
// burglary_climb_command instead of movement_block.
constexpr Word w22[] = {{"n"}, {"north"}, {"ne"}, {"northeast"}, {"e"}, {"east"}, {"se"}, {"southeast"}, {"s"}, {"south"}, {"sw"}, {"southwest"}, {"w"}, {"west"}, {"nw"}, {"northwest"}, {"lift"}, {"go lift"}, {"u"}, {"up"}, {"d"}, {"down"}, {"enter mill"}, {"go mill"}, {"go interior"}, {"enter interior"}, {"go under mill"}, {"under mill"}, {"exit"}, {"outside"}, {"out"}, {"go door"}, {"door"}, {"go large door"}, {"large door"}, {"go inn"}, {"inn"}, {"go blacksmith"}, {"blacksmith"}, {"go portal"}, {"portal"}, {"cellar"}, {"go cellar"}, {"climb boxes"}, {"climb decline"}, {"climb hole"}, {"bridge"}, {"go bridge"}, {"continue"}, {"go workshop"}, {"workshop"}, {"go stairs"}, {"stairs"}, {"stairs up"}, {"stairs down"}, {"tower"}, {"go tower"}, {"old cellar"}, {"go old cellar"}, {"climb ladder"}, {"ladder"}, {"go ladder"}, {"climb outcrop"}, {"bedroom"}, {"go bedroom"}, {"go main room"}, {"main room"}, {"main"}, {"gate"}, {"go gate"}, {"traders"}, {"go traders"}, {"blacksmiths"}, {"go blacksmiths"}, {"stables"}, {"go stables"}, {"store"}, {"go store"}, {"shop"}, {"go shop"}, {"armour shop"}, {"go armour shop"}, {"weapon shop"}, {"go weapon shop"}, {"guild"}, {"go guild"}, {"path"}, {"go path"}, {"farm"}, {"go farm"}, {"farmhouse"}, {"go farmhouse"}, {"farm gate"}, {"go farm gate"}, {"hairdressers"}, {"go hairdressers"}, {"church"}, {"go church"}, {"chapel"}, {"go chapel"}, {"house"}, {"go house"}, {"upstairs"}, {"go upstairs"}, {"downstairs"}, {"go downstairs"}, {"tattooist"}, {"go tattooist"}, {"consortium"}, {"go consortium"}, {"smiths"}, {"go smiths"}, {"main forge"}, {"go main forge"}, {"fighters guild"}, {"go fighters guild"}, {"mage guild"}, {"go mage guild"}, {"traders guild"}, {"go traders guild"}, {"barracks"}, {"go barracks"}, {"inner door"}, {"go inner door"}, {"hallway"}, {"go hallway"}, {"library"}, {"go library"}, {"mages guild"}, {"go mages guild"}, {"reception"}, {"go reception"}, {"common room"}, {"go common room"}, {"dormitories"}, {"go dormitories"}, {"spellcasting room"}, {"go spellcasting room"}, {"prayer room"}, {"go prayer room"}, {"castle"}, {"go castle"}, {"castle interior"}, {"go castle interior"}, {"castle forecourt"}, {"go castle forecourt"}, {"great door"}, {"go great door"}, {"iron door"}, {"go iron door"}, {"oak door"}, {"go oak door"}, {"castle great hall"}, {"go castle great hall"}, {"dungeon entrance"}, {"go dungeon entrance"}, {"sewers"}, {"go sewers"}, {"barrels"}, {"go barrels"}, {"guard room"}, {"go guard room"}, {"dungeon"}, {"go dungeon"}, {"staircase"}, {"go staircase"}, {"warehouse"}, {"go warehouse"}, {"ship"}, {"go ship"}, {"lower deck"}, {"go lower deck"}, {"upper deck"}, {"go upper deck"}, {"cabin"}, {"go cabin"}, {"captains quarters"}, {"go captains quarters"}, {"brig"}, {"go brig"}, {"polished door"}, {"go polished door"}, {"guildmaster office"}, {"go guildmaster office"}, {"spiral stairs"}, {"go spiral stairs"}, {"observatory"}, {"go observatory"}, {"alchemy lab"}, {"go alchemy lab"}, {"potion room"}, {"go potion room"}, {"great stairs"}, {"go great stairs"}, {"great hall"}, {"go great hall"}, {"armoury"}, {"go armoury"}, {"gardens"}, {"go gardens"}, {"kitchens"}, {"go kitchens"}, {"courtyard"}, {"go courtyard"}, {"servants quarters"}, {"go servants quarters"}, {"dungeon cells"}, {"go dungeon cells"}, {"chapel interior"}, {"go chapel interior"}, {"temple"}, {"go temple"}, {"temple interior"}, {"go temple interior"}, {"shrine"}, {"go shrine"}, {"shrine interior"}, {"go shrine interior"}, {"dungeons"}, {"go dungeons"}, {"bank"}, {"go bank"}, {"vault"}, {"go vault"}, {"vault room"}, {"go vault room"}, {"bank interior"}, {"go bank interior"}, {"enter cave"}, {"exit cave"}, {"castle gate"}, {"go castle gate"}, {"entrance hall"}, {"go entrance hall"}, {"lords quarters"}, {"go lords quarters"}, {"ladys chambers"}, {"go ladys chambers"}, {"forecourt"}, {"go forecourt"}, {"left door"}, {"go left door"}, {"right door"}, {"go right door"}, {"training area"}, {"go training area"}, {"welcome room"}, {"go welcome room"}, {"equipment room"}, {"go equipment room"}, {"strategy room"}, {"go strategy room"}, {"cave"}, {"go cave"}, {"ruins"}, {"go ruins"}, {"grate"}, {"go grate"}, {"mines entrance"}, {"go mines entrance"}, {"mines"}, {"go mines"}, {"exit mines"}, {"go exit mines"}, {"mausoleum"}, {"go mausoleum"}, {"guildmaster quarters"}, {"go guildmaster quarters"}, {"hidden door"}, {"go hidden door"}, {"blackened door"}, {"go blackened door"}, {"training room"}, {"go training room"}, {"alchemist shop"}, {"go alchemist shop"}, {"alchemist"}, {"go alchemist"}, {"room"}, {"go room"}, {"enchantment room"}, {"go enchantment room"}, {"enchantment shop"}, {"go enchantment shop"}, {"jewellers"}, {"go jewellers"}, {"tavern"}, {"go tavern"}, {"climb down"}, {"climb up"}, {"guildmaster room"}, {"climb crates"}, {"climb barrels"}, {"climb pile"}, {"climb rubble"}, {"climb debris"}, {"climb rocks"}, {"climb boulders"}, {"jobs room"}, {"meeting room"}, {"salon"}, {"go salon"}, {"parlor"}, {"go parlor"}, {"lounge"}, {"go lounge"}, {"merchant room"}, {"go merchant room"}, {"hatch"}, {"go hatch"}, {"office"}, {"go office"}, {"storage area"}, {"go storage area"}, {"storage room"}, {"go storage room"}, {"secret room"}, {"go secret room"}, {"hidden room"}, {"go hidden room"}, {"enter guild"}, {"advanced study room"}, {"go advanced study room"}, {"study room"}, {"go study room"}, {"artifact room"}, {"go artifact room"}, {"castle kitchen"}, {"go castle kitchen"}, {"pine door"}, {"go pine door"}, {"dining hall"}, {"go dining hall"}, {"throne room"}, {"go throne room"}, {"royal quarters"}, {"go royal quarters"}, {"climb trees"}, {"climb hill"}, {"climb hillside"}, {"passage"}, {"go passage"}, {"catacombs"}, {"go catacombs"}, {"go dark alleyway"}, {"dark alleyway"}, {"go narrow alleyway"}, {"narrow alleyway"}, {"go secluded alleyway"}, {"secluded alleyway"}, {"go quiet alleyway"}, {"quiet alleyway"}, {"go shady alleyway"}, {"shady alleyway"}, {"go hidden alleyway"}, {"hidden alleyway"}, {"go shadowy alleyway"}, {"shadowy alleyway"}, {"leave"}, {"barred window"}, {"go barred window"}, {"oaken door"}, {"go oaken door"}, {"old wooden door"}, {"go old wooden door"}, {"large window"}, {"go large window"}, {"small window"}, {"go small window"}, {"weathered door"}, {"go weathered door"}, {"old oak door"}, {"go old oak door"}};
// The eight directions are spelled out in full here, with no short forms of the kind the peer row
// lists, so "swim n" is not one of these phrases. The id swim_pond comes from the first spelling
// only; the same row serves the dive and the directions as well. Its cost is 1 minute with
// Timing::in_handler.
constexpr Word w23[] = {{"swim pond"}, {"dive"}, {"swim north"}, {"swim northeast"}, {"swim east"}, {"swim southeast"}, {"swim south"}, {"swim southwest"}, {"swim west"}, {"swim northwest"}};
// The abbreviation "att" is literal text, not a rule applied elsewhere, so it must be written out
// beside "attack" for each target. The table has no general "attack " prefix row; a creature that
// appears in none of the attack lists has no attack row at all. The attack rows also list no time
// cost of their own.
constexpr Word w24[] = {{"attack red dragon"}, {"att red dragon"}};
// There is no "talk to " prefix row in the table, so each person or creature that can be addressed
// has its own phrase and row. Adding someone new to talk to means adding a position, not only a
// handler.
constexpr Word w25[] = {{"talk to red dragon"}};
// These two phrases would also fit the prefixes "look " at 453 and "l " at 454, which go to
// look_at_thing. Standing at 26 puts them in front of both, so a search from the top finds
// look_red_dragon first. Moving this row below 453 would hide it behind the general look.
constexpr Word w26[] = {{"look red dragon"}, {"l red dragon"}};
constexpr Word w27[] = {{"talk to gnome"}};
// The talk and tease rows for rat, goblin, ork and troll, and the tease row for corvin, are built
// alike: folder shell, an empty handler field and 4 seconds with Timing::first. With no handler
// name to go by, the id, such as tease_rat, is what tells one of these rows from another, so an id
// here should not be renamed as if it were a label only.
constexpr Word w28[] = {{"talk to rat"}};
constexpr Word w29[] = {{"tease rat"}};
// Five kinds of rat lead to one handler, and the row holds nothing that says which phrase was
// typed. If the kind matters, attack_rat_command must learn it from somewhere other than this row.
// The id attack_rat comes from the first spelling, so keep that spelling first when adding kinds.
constexpr Word w30[] = {{"attack rat"}, {"att rat"}, {"attack space rat"}, {"att space rat"}, {"attack forest rat"}, {"att forest rat"}, {"attack feral rat"}, {"att feral rat"}, {"attack boss rat"}, {"att boss rat"}};
constexpr Word w31[] = {{"talk to goblin"}};
constexpr Word w32[] = {{"tease goblin"}};
// Short forms are chosen one at a time: "att gob" is listed but "attack gob" is not. An undead
// goblin belongs to this list and not to w40, so "attack undead goblin" reaches
// attack_goblin_command while the other undead go to attack_undead_command. Moving the phrase to
// the undead list would change the handler that deals with it.
constexpr Word w33[] = {{"attack goblin"}, {"att goblin"}, {"att gob"}, {"attack space goblin"}, {"att space goblin"}, {"attack forest goblin"}, {"att forest goblin"}, {"attack goblin archer"}, {"att goblin archer"}, {"attack undead goblin"}, {"att undead goblin"}};
constexpr Word w34[] = {{"talk to ork"}};
constexpr Word w35[] = {{"tease ork"}};
// Eleven kinds of ork, each with an "attack" and an "att" spelling, make twenty-two entries.
// Adding a kind means adding both, because one does not follow from the other.
constexpr Word w36[] = {{"attack ork"}, {"att ork"}, {"attack space ork"}, {"att space ork"}, {"attack ork thug"}, {"att ork thug"}, {"attack ork scout"}, {"att ork scout"}, {"attack black ork"}, {"att black ork"}, {"attack ork berserker"}, {"att ork berserker"}, {"attack ork raider"}, {"att ork raider"}, {"attack ork shaman"}, {"att ork shaman"}, {"attack ork beastmaster"}, {"att ork beastmaster"}, {"attack ork assassin"}, {"att ork assassin"}, {"attack ork warlock"}, {"att ork warlock"}};
constexpr Word w37[] = {{"talk to troll"}};
constexpr Word w38[] = {{"tease troll"}};
// "att tro" is the single short form here and stands for the plain troll row as a whole. The
// mountain troll has to be spelled out, since "att mountain" is taken by the mountain giant in
// w42.
constexpr Word w39[] = {{"attack troll"}, {"att troll"}, {"att tro"}, {"attack btc troll"}, {"att btc troll"}, {"attack cave troll"}, {"att cave troll"}, {"attack swamp troll"}, {"att swamp troll"}, {"attack mountain troll"}, {"att mountain troll"}};
// Ten kinds share attack_undead_command although the id says attack_zombie, because the id follows
// the first phrase. Go by the handler column, not the id, when looking for where a mummy or a
// death knight is fought. The skeleton has three separate kinds, and "att skel" is a complete
// phrase, so it does not get in the way of "att skel archer" or "att skel mage" further along.
constexpr Word w40[] = {{"attack zombie"}, {"att zombie"}, {"att zom"}, {"attack shadow"}, {"att shadow"}, {"att shad"}, {"attack ghoul"}, {"att ghoul"}, {"att gho"}, {"attack spectre"}, {"att spectre"}, {"attack vampire spawn"}, {"att vampire spawn"}, {"att vamp spawn"}, {"attack skeleton"}, {"att skeleton"}, {"att skel"}, {"attack skeleton archer"}, {"att skeleton archer"}, {"att skel archer"}, {"attack skeleton mage"}, {"att skeleton mage"}, {"att skel mage"}, {"attack mummy"}, {"att mummy"}, {"att mum"}, {"attack death knight"}, {"att death knight"}, {"att dea"}};
// Some targets are generic words, such as "leader" and "follower", and belong to this handler
// alone because no other attack list uses them. Before giving another group a leader, check this
// list: the same phrase in two rows leaves the lower one behind the upper one in a search from the
// top.
constexpr Word w41[] = {{"attack cultist"}, {"att cultist"}, {"att cult"}, {"attack initiate"}, {"att initiate"}, {"attack follower"}, {"att follower"}, {"attack indoctrinated"}, {"att indoctrinated"}, {"attack fanatic"}, {"att fanatic"}, {"attack slaver"}, {"att slaver"}, {"attack doomsayer"}, {"att doomsayer"}, {"attack organ collector"}, {"att organ collector"}, {"att organ"}, {"attack leader"}, {"att leader"}, {"attack dark prophet"}, {"att dark prophet"}, {"att prophet"}, {"attack puppet master"}, {"att puppet master"}, {"att puppet"}};
// The shortest forms are shared out across the lists with no overlap. "att wolf" means the
// werewolf here, so the bloodeye wolf in w45 appears only in full, and "att mountain" and "att
// hill" mean the two giants. Reusing one of these short forms for another creature would give one
// phrase two possible rows.
constexpr Word w42[] = {{"attack slime"}, {"att slime"}, {"attack greater slime"}, {"att greater slime"}, {"att g slime"}, {"attack minotaur"}, {"att minotaur"}, {"att mino"}, {"attack harpy"}, {"att harpy"}, {"attack medusa"}, {"att medusa"}, {"attack gargoyle"}, {"att gargoyle"}, {"att garg"}, {"attack werewolf"}, {"att werewolf"}, {"att wolf"}, {"attack sentient tree"}, {"att sentient tree"}, {"att tree"}, {"attack hill giant"}, {"att hill giant"}, {"att hill"}, {"attack mountain giant"}, {"att mountain giant"}, {"att mountain"}};
// The one-letter forms such as "att d knight" are distinct from "att d dwarf" and "att d elf" in
// w44 and "att d bear" in w45, because the noun after the letter differs. The demon knight and the
// death knight in w40 are different targets with different handlers; the death knight is shortened
// to "att dea", which keeps "att d knight" free for this list.
constexpr Word w43[] = {{"attack imp"}, {"att imp"}, {"attack flame sprite"}, {"att flame sprite"}, {"att f sprite"}, {"attack hell hound"}, {"att hell hound"}, {"att hound"}, {"attack fiend"}, {"att fiend"}, {"attack infernal warrior"}, {"att infernal warrior"}, {"att inf warrior"}, {"attack hell stalker"}, {"att hell stalker"}, {"att stalker"}, {"attack inferno mage"}, {"att inferno mage"}, {"att inf mage"}, {"attack demon knight"}, {"att demon knight"}, {"att d knight"}, {"attack abyss sorcerer"}, {"att abyss sorcerer"}, {"att abyss"}, {"attack demon noble"}, {"att demon noble"}, {"att d lord"}};
// The bandits, brigands, dark dwarves, dark elves and ogres all go to attack_humanoid_command. The
// six ogre entries are separate kinds: "att ogre" is the plain ogre, and "att o mage" is the ogre
// mage, distinct from "att inf mage" in w43 and "att skel mage" in w40.
constexpr Word w44[] = {{"attack bandit"}, {"att bandit"}, {"attack brigand"}, {"att brigand"}, {"attack dark dwarf"}, {"att dark dwarf"}, {"att d dwarf"}, {"attack dark elf"}, {"att dark elf"}, {"att d elf"}, {"attack ogre"}, {"att ogre"}, {"attack ogre brute"}, {"att ogre brute"}, {"att o brute"}, {"attack ogre warrior"}, {"att ogre warrior"}, {"att o warrior"}, {"attack ogre mage"}, {"att ogre mage"}, {"att o mage"}, {"attack ogre warlord"}, {"att ogre warlord"}, {"att o warlord"}, {"attack ogre king"}, {"att ogre king"}, {"att o king"}};
// "att bear" belongs to the raging bear and "att d bear" to the drop bear, so the plain noun goes
// to just one of two similar animals. When adding another bear, give it a short form that neither
// already uses.
constexpr Word w45[] = {{"attack angry boar"}, {"att angry boar"}, {"att boar"}, {"attack raging bear"}, {"att raging bear"}, {"att bear"}, {"attack drop bear"}, {"att drop bear"}, {"att d bear"}, {"attack wild tiger"}, {"att wild tiger"}, {"att tiger"}, {"attack bloodeye wolf"}, {"att bloodeye wolf"}, {"attack ael crocodile"}, {"att ael crocodile"}, {"att croc"}, {"attack venom serpent"}, {"att venom serpent"}, {"att serpent"}, {"attack giant crab"}, {"att giant crab"}, {"att crab"}, {"attack giant toad"}, {"att giant toad"}, {"att toad"}, {"attack huge spider"}, {"att huge spider"}, {"att spider"}};
constexpr Word w46[] = {{"tease corvin"}};
// Full name and first name are both listed, for each verb, since "attack corvin" does not cover
// "attack corvin slate" in a whole-phrase row. This is the last attack row, and position 48 right
// after it is the step_aggression row. The attack rows thus all stand ahead of that step; one
// added below 48 would come after the aggression check instead.
constexpr Word w47[] = {{"attack corvin"}, {"att corvin"}, {"attack corvin slate"}, {"att corvin slate"}};
// This is the first phrase row after step_aggression at 48, so from here on a walk from the top
// has already passed both that step and the ambush step at 19. "go ferry" is missing from the
// large movement list on purpose of handler: it leads to room_mystical_ferry, and "stay" in the
// next row leads to the matching return.
constexpr Word w49[] = {{"go ferry"}};
constexpr Word w50[] = {{"stay"}};
constexpr Word w51[] = {{"char"}};
// This is the one row whose cost is given in hours: 12, with Timing::in_handler. The unit is a
// separate column from the amount, so {12, Unit::hours} and {12, Unit::seconds} both compile;
// check the unit as well as the number when copying a row.
constexpr Word w52[] = {{"respawn"}};
// "end" appears twice, here at 53 and again at 280, with the same handler, end_game_question. The
// difference is where they stand: this one is above the step_void row at 56 and the other is below
// it. Merging the two would lose one of those places. Where a phrase is repeated like this, the
// ids carry the position, end_53 and end_280, so that they stay different.
constexpr Word w53[] = {{"end"}};
// "look" and "l" have rows here that lead to room_the_void, and again at 448, where they lead to
// show_current_room. The void pair stands right before step_void at 56. The columns hold no place
// or condition, so the text alone cannot say which of the rows applies; whatever walks the table
// has to decide that by other means, and cannot key on the phrase.
constexpr Word w54[] = {{"look"}};
// Here "l" has a row of its own, while at 448 it shares one with "look". The id "l" differs from
// "l_" at 454 only by the underscore, which stands for the trailing space of the prefix form "l ".
// That one character separates the bare command from the one that takes an argument.
constexpr Word w55[] = {{"l"}};
constexpr Word w57[] = {{"reset"}};
constexpr Word w58[] = {{"pay medical dispensary"}};
constexpr Word w59[] = {{"claim reward"}};
// A leading question mark in the phrase becomes "q_" in the id, so "?manual" is q_manual. The mark
// is typed as part of the command, which keeps "?donate" at 307 a different phrase from "donate"
// at 306, with a different handler. Don't drop it when adding a help topic whose plain word is
// already a command.
constexpr Word w60[] = {{"?manual"}};
constexpr Word w61[] = {{"?help"}};
constexpr Word w62[] = {{"?titles"}};
constexpr Word w63[] = {{"?quests"}};
constexpr Word w64[] = {{"?contracts"}};
// Positions 65 to 74 are five on/off pairs with the folder shell, an empty handler field and no
// time cost. The on row and the off row of a pair differ only in position, id and word, so the id
// is the thing that says which setting is meant. A new switch needs two rows, one for each state.
constexpr Word w65[] = {{"combat bars on"}};
constexpr Word w66[] = {{"combat bars off"}};
constexpr Word w67[] = {{"health bar on"}};
constexpr Word w68[] = {{"health bar off"}};
constexpr Word w69[] = {{"stamina bar on"}};
constexpr Word w70[] = {{"stamina bar off"}};
constexpr Word w71[] = {{"mana bar on"}};
constexpr Word w72[] = {{"mana bar off"}};
constexpr Word w73[] = {{"safe sale on"}};
constexpr Word w74[] = {{"safe sale off"}};
// The cost is 3 minutes with Timing::in_handler. Compare unhide at 78, which lists 5 seconds with
// Timing::first: the third value of the cost is as much a part of the row as the amount, and
// copying a neighbour's cost brings its timing along.
constexpr Word w75[] = {{"forage"}};
constexpr Word w76[] = {{"camp"}};
constexpr Word w77[] = {{"hide"}};
constexpr Word w78[] = {{"unhide"}};
// "stop stalking" here and "stop stalk" at 546 are two commands with different handlers,
// stop_stalking_command and stop_stalk_command. This one lists 5 seconds and the other lists
// nothing. They are not two spellings of one row, so joining them would drop a handler.
constexpr Word w79[] = {{"stop stalking"}};
// Both kinds of ammunition share a row, and the row does not record which one was typed.
// select_ammunition has to find that out for itself.
constexpr Word w80[] = {{"select arrow"}, {"select quarrel"}};
// The "get" and "pick up" forms would also fit the general prefixes at 467 and 468, so this row
// must stay above them to reach read_occult_tome. "take" has no general prefix row in the table;
// it works only where a phrase spells it out, as here and for the animals at 261 to 266.
constexpr Word w81[] = {{"get occult tome"}, {"take occult tome"}, {"pick up occult tome"}};
// The same phrase has two rows, 82 and 83, alike in folder, cost and empty handler, and set apart
// by the number in the id. Both stand above the "tap " prefix at 456, which would otherwise take
// "tap repair bot" as a request to tap an item. Keep both positions: whatever picks between them
// cannot do it by the text.
constexpr Word w82[] = {{"tap repair bot"}};
constexpr Word w83[] = {{"tap repair bot"}};
constexpr Word w84[] = {{"sit on chair"}};
// Sitting is split into a row for each piece of furniture plus the bare "sit", and "sit on bench"
// has two. The costs differ: the chair takes 10 seconds with Timing::first, while the rug, the
// benches and the bare forms take between 3 and 5 seconds with Timing::in_handler. There is no
// "sit on " prefix, so a new seat needs a row of its own.
constexpr Word w85[] = {{"sit on rug"}};
constexpr Word w86[] = {{"sit on bench"}};
constexpr Word w87[] = {{"sit on bench"}};
constexpr Word w88[] = {{"sit"}};
constexpr Word w89[] = {{"stand"}};
constexpr Word w90[] = {{"kneel"}};
constexpr Word w91[] = {{"join fighters guild"}};
// This phrase and "join mages guild" in the next row lead to the same handler, join_mages_guild,
// with the same 5 seconds. They are two positions instead of two spellings of one, so a change to
// the cost has to be made in both to keep them equal.
constexpr Word w92[] = {{"ask drogan about mages"}};
constexpr Word w93[] = {{"join mages guild"}};
constexpr Word w94[] = {{"talk to ernie"}};
constexpr Word w95[] = {{"join rogues guild"}};
constexpr Word w96[] = {{"join clerics guild"}};
constexpr Word w97[] = {{"talk to priestess"}};
constexpr Word w98[] = {{"join traders guild"}};
constexpr Word w99[] = {{"ask about rank"}};
// "talk to storekeeper" returns at 158. This row goes to talk_storekeeper_thornwick and costs 5
// seconds, while the later one goes to storekeeper_nod and costs nothing. The specific
// conversation stands above the general one; with the order reversed, a search from the top would
// meet the nod first.
constexpr Word w100[] = {{"talk to storekeeper"}};
constexpr Word w101[] = {{"new hairstyle"}};
constexpr Word w102[] = {{"dye hair"}};
// Three rows share this phrase. Positions 103 and 104 both lead to hairdresser_greeting, and 105
// leads to mining_consortium_notice in another folder. A maintainer adding a fourth notice should
// keep the pattern of ending the id in the position, as read_notice_103 does, because the words
// cannot supply a distinct id.
constexpr Word w103[] = {{"read notice"}};
constexpr Word w104[] = {{"read notice"}};
constexpr Word w105[] = {{"read notice"}};
// Tending and healing are close in wording but separate in effect: "tend wounds" goes to
// tend_wounds in the time folder for 2 minutes, while "heal wounds" at 107 goes to
// heal_wounds_service in the magic folder for 3. The "my" forms are plain text and are listed by
// hand for both.
constexpr Word w106[] = {{"tend wounds"}, {"tend my wounds"}};
constexpr Word w107[] = {{"heal wounds"}, {"heal my wounds"}};
constexpr Word w108[] = {{"skills"}};
constexpr Word w109[] = {{"stats"}};
// The second entry is not fixed text. It has a slot after "look ", filled with the character's
// first name, so for a character called Mira it reads "look Mira". That phrase and "look self"
// would also fit the prefix "look " at 453, and "l self" would fit "l " at 454, so the row has to
// stay above them. Moved below, a search from the top would take "self" or the name as a thing to
// look at.
constexpr Word w110[] = {{"look self"}, {"look ", Slot::first_name, ""}, {"l self"}};
constexpr Word w111[] = {{"inv"}, {"inventory"}};
constexpr Word w112[] = {{"wealth"}};
constexpr Word w113[] = {{"?money"}};
constexpr Word w114[] = {{"exp"}};
// The bare word has a row without a handler name, and "short rest" and "long rest" in the next two
// rows have handlers of their own. None of the three lists a cost here. They are whole phrases, so
// the shared word "rest" causes no clash between them.
constexpr Word w115[] = {{"rest"}};
constexpr Word w116[] = {{"short rest"}};
constexpr Word w117[] = {{"long rest"}};
// The bare word "search" belongs to the garden trap, through search_garden_trap, and "disarm trap"
// after it belongs to disarm_garden_trap. Because this is a whole phrase, "search rusty chest"
// does not fit it and is left for position 412. Turning this row into a prefix would catch the six
// chest searches at 402 to 428 before their own rows.
constexpr Word w118[] = {{"search"}};
constexpr Word w119[] = {{"disarm trap"}};
constexpr Word w120[] = {{"swap"}};
constexpr Word w121[] = {{"clear hands"}};
// "read book" has three rows. This one leads to read_hiding_book in the character folder and lists
// no time. Positions 130 and 325 both lead to read_book in the crime folder, the first for 5
// minutes and the second for 1, so even two rows with the same phrase and handler are not
// interchangeable. "read book of gods" at 131 is a different phrase and clashes with none of them.
constexpr Word w122[] = {{"read book"}};
// "look book" and "look bookshelf" are listed because "look " at 453 would otherwise take them as
// things to look at. Neither row has a handler name or a cost, so they depend on their ids and on
// standing higher in the table.
constexpr Word w123[] = {{"look book"}};
constexpr Word w124[] = {{"look bookshelf"}};
// Five rows, 125 to 129, cover the cabinet. Opening, unlocking, picking and looking in have
// handlers in the crime folder, while closing has an empty handler field. "look in cabinet" must
// stay above "look in " at 451, and "pick cabinet" above "pick " at 548, since both phrases also
// fit those prefixes.
constexpr Word w125[] = {{"open cabinet"}};
constexpr Word w126[] = {{"close cabinet"}};
constexpr Word w127[] = {{"unlock cabinet"}};
constexpr Word w128[] = {{"pick cabinet"}};
constexpr Word w129[] = {{"look in cabinet"}};
constexpr Word w130[] = {{"read book"}};
constexpr Word w131[] = {{"read book of gods"}};
constexpr Word w132[] = {{"read runes"}};
// The same words lead to two signposts: read_alysi_signpost here and read_swamp_signpost at 134,
// both for 20 seconds. The handler column is the only place besides the id and position where the
// two rows differ.
constexpr Word w133[] = {{"read signpost"}};
constexpr Word w134[] = {{"read signpost"}};
// This is the bare word. With something after it, the command belongs to "sheath my " at 471 or
// "sheath " at 472, which end in a space and so do not fit the word alone. That space is what
// keeps the three rows from overlapping.
constexpr Word w135[] = {{"sheath"}};
constexpr Word w136[] = {{"buy medipack"}};
// Positions 137 to 147 are the conversation with mohrt, all in the people folder and all at 10
// seconds with Timing::first. Two topics have two rows each: 137 and 138 share
// mohrt_fix_repair_bot, and 139 and 140 share mohrt_fix_medibot. An edit to one of such a pair
// normally belongs in the other too.
constexpr Word w137[] = {{"armoury repair bot"}};
constexpr Word w138[] = {{"fix armoury repair bot"}};
constexpr Word w139[] = {{"medibot repair"}};
constexpr Word w140[] = {{"fix medibot"}};
constexpr Word w141[] = {{"talk to mohrt"}};
constexpr Word w142[] = {{"time travel"}};
// The topics are typed as bare phrases such as "his job" and "station", with no verb in front.
// That puts ordinary words into the common command list, so check them before adding a new command
// or place with the same name. "lift repair" at 145 does not clash with the "lift" of the movement
// row, because both are whole phrases.
constexpr Word w143[] = {{"his job"}};
constexpr Word w144[] = {{"selling items"}};
constexpr Word w145[] = {{"lift repair"}};
constexpr Word w146[] = {{"station"}};
constexpr Word w147[] = {{"help in fights"}};
// The two "tap medibot" rows differ in cost as well as in position: 3 seconds at 148 and 4 seconds
// at 149. Both have an empty handler field, and both stand above the general "tap " at 456.
constexpr Word w148[] = {{"tap medibot"}};
constexpr Word w149[] = {{"tap medibot"}};
// "tap panels" and "use stat points" are two ways into one screen, stat_points_screen, kept as
// separate positions. The first also fits the "tap " prefix at 456, so it relies on being listed
// earlier.
constexpr Word w150[] = {{"tap panels"}};
constexpr Word w151[] = {{"use stat points"}};
constexpr Word w152[] = {{"recharge blaster"}, {"recharge light blaster"}, {"recharge my blaster"}, {"recharge my light blaster"}};
constexpr Word w153[] = {{"recharge heavy blaster"}, {"recharge my heavy blaster"}};
// This stands above "hug " at 458 for the same reason as the other named targets: lower down, the
// general row would take "repair bot" as an item and lead to hug_item. The cost also differs, 7
// seconds here against 5 there.
constexpr Word w154[] = {{"hug repair bot"}};
constexpr Word w155[] = {{"rent a room"}};
constexpr Word w156[] = {{"talk to blacksmith"}};
constexpr Word w157[] = {{"talk to innkeeper"}};
constexpr Word w158[] = {{"talk to storekeeper"}};
// Two spellings share one row here, with the short name and the full name side by side. The elder
// at 174 and 175 is handled the other way, with two rows for one handler. Both layouts work, but
// only a shared row keeps its cost and handler in a single place.
constexpr Word w159[] = {{"talk to corvin"}, {"talk to corvin slate"}};
constexpr Word w160[] = {{"buy items"}, {"buy item"}};
constexpr Word w161[] = {{"wait"}};
// The short forms "par" and "dod" are complete phrases, not prefixes, so they accept nothing after
// them. The two stances have separate handlers and list no time cost in the table.
constexpr Word w162[] = {{"parry"}, {"par"}};
constexpr Word w163[] = {{"dodge"}, {"dod"}};
constexpr Word w164[] = {{"read vault notice"}};
// This would also fit "look at " at 449, leaving "sky" as the thing looked at. Its place at 165 is
// what lets it reach look_sky first.
constexpr Word w165[] = {{"look at sky"}};
// "pick my chest" and "pick mausoleum" would both fit the "pick " prefix at 548, the last row of
// the table, which leads to pick_entry_command. That general row can stay simple because named
// targets such as these, the cabinet at 128 and the chests from 404 on all stand above it.
constexpr Word w166[] = {{"pick my chest"}};
constexpr Word w167[] = {{"pick mausoleum"}};
constexpr Word w168[] = {{"talk to guards"}};
constexpr Word w169[] = {{"pay guards"}};
constexpr Word w170[] = {{"complete goblin quest"}};
constexpr Word w171[] = {{"complete ork quest"}};
constexpr Word w172[] = {{"complete slimes quest"}};
constexpr Word w173[] = {{"complete cave troll quest"}};
// "talk to elder" and "talk to elder thane" are whole phrases in separate rows, so the shorter one
// coming first does not swallow the longer. Both reach talk_elder_thane for 5 seconds.
constexpr Word w174[] = {{"talk to elder"}};
constexpr Word w175[] = {{"talk to elder thane"}};
constexpr Word w176[] = {{"talk to mayor"}};
constexpr Word w177[] = {{"you have no power over me"}};
// Each named theft stands above "steal " at 543, which any of them would also fit. The same holds
// for the fireplace, wardrobe, desk and chest at 182 to 185. A new named theft belongs up here
// with them; added below 543, it would sit behind the general row.
constexpr Word w178[] = {{"steal galak"}};
constexpr Word w179[] = {{"ask galak about crossing"}};
constexpr Word w180[] = {{"?house jobs"}};
constexpr Word w181[] = {{"?stealing"}};
constexpr Word w182[] = {{"steal from fireplace"}};
constexpr Word w183[] = {{"steal from wardrobe"}};
constexpr Word w184[] = {{"steal from desk"}};
constexpr Word w185[] = {{"steal chest"}};
constexpr Word w186[] = {{"any jobs"}};
constexpr Word w187[] = {{"complete job"}};
constexpr Word w188[] = {{"talk to farmer"}};
constexpr Word w189[] = {{"buy farmhouse"}};
constexpr Word w190[] = {{"buy extra field"}};
constexpr Word w191[] = {{"buy farm stable"}};
// Here the plain word and the "?" form are spellings of one row, unlike "donate" and "?donate",
// which are two commands. Look at the row before assuming that a question mark means a separate
// help page.
constexpr Word w192[] = {{"?seeds"}, {"seeds"}};
// Both spellings lead to check_wagon in the farming folder, the same handler that "look on wagon"
// and "check wagon" reach at 363. A change to that handler therefore shows up under both
// positions. "harvest crop" at 197 is a different whole phrase with its own handler, so the bare
// word here does not take it.
constexpr Word w193[] = {{"?harvest"}, {"harvest"}};
constexpr Word w194[] = {{"plant seeds"}};
constexpr Word w195[] = {{"tend crops"}};
constexpr Word w196[] = {{"weed field"}};
constexpr Word w197[] = {{"harvest crop"}};
constexpr Word w198[] = {{"apply weed killer"}};
// "sell harvest" also fits the prefix "sell " at 484, which leads to sell_item for 2 minutes.
// Standing at 199 lets it reach sell_harvest in the farming folder, which lists no cost in the
// table.
constexpr Word w199[] = {{"sell harvest"}};
constexpr Word w200[] = {{"talk to farmer trader"}};
// This and the next row differ only by the word "to" and share the handler and the 5 seconds. The
// wording is not normalised anywhere in the data, so a variant without "to" exists only where
// someone has listed it.
constexpr Word w201[] = {{"talk to alchemist"}};
constexpr Word w202[] = {{"talk alchemist"}};
constexpr Word w203[] = {{"rent workshop"}};
constexpr Word w204[] = {{"?alchemy"}};
constexpr Word w205[] = {{"?forage"}};
constexpr Word w206[] = {{"?dried"}};
constexpr Word w207[] = {{"?satchel"}};
// The three tools take 15 seconds for the oven and 10 each for the mortar and the cauldron, with
// Timing::in_handler. They are single rows without an argument, so the ingredients are not part of
// the phrase.
constexpr Word w208[] = {{"use oven"}};
constexpr Word w209[] = {{"use mortar"}};
constexpr Word w210[] = {{"use cauldron"}};
// Appraising herbs costs 1 minute, while the general "appraise " at 461 costs 2 and goes to
// appraise_command. "appraise herbs" fits both, as does "appraise potion" at 213, so both have to
// stay above the general row to keep their own handler and cost.
constexpr Word w211[] = {{"appraise herbs"}};
constexpr Word w212[] = {{"use potion"}};
constexpr Word w213[] = {{"appraise potion"}};
// The spellings mix looking, rummaging and a "?" form, all for list_potion_pouch. "look inside
// potion pouch" does not fit the prefix "look in ", because an "s" and not a space follows "in",
// but it does fit "look " at 453. The "rummage" forms likewise fit the prefixes at 462 and 463.
// This row must therefore stay above that whole group.
constexpr Word w214[] = {{"look inside potion pouch"}, {"rummage potion pouch"}, {"look inside my potion pouch"}, {"rummage my potion pouch"}, {"?potions"}};
// Giving the hammer to mara and giving it to the blacksmith are two phrases for one handler,
// give_hammer_to_mara, each at 20 seconds with Timing::after. The row does not pass on which name
// was used.
constexpr Word w215[] = {{"give grandfathers hammer to mara"}};
constexpr Word w216[] = {{"give grandfathers hammer to blacksmith"}};
// These two phrases also fit "get " at 468 and "pick up " at 467, which lead to get_item_command
// for 5 seconds. The hammer has its own handler and takes 20 seconds, so it must be found before
// those rows.
constexpr Word w217[] = {{"get grandfathers hammer"}, {"pick up grandfathers hammer"}};
constexpr Word w218[] = {{"talk to bank clerk"}};
constexpr Word w219[] = {{"check balance"}};
// "deposit" and "withdraw" are whole words with no slot for an amount. "deposit 50" is not this
// phrase; the sum has to be settled inside bank_deposit and bank_withdraw, not in the table.
constexpr Word w220[] = {{"deposit"}};
constexpr Word w221[] = {{"withdraw"}};
constexpr Word w222[] = {{"rent vault"}};
// The three forms fit the container prefixes at 463, 465 and 451 as well, which would lead to
// look_in_container_command with "vault" as the argument. The row at 223 leads to rummage_vault
// instead. The bank vault thus has its own view, and its "get" and "put" rows are elsewhere, at
// 445 and 502 to 505.
constexpr Word w223[] = {{"rummage vault"}, {"rum vault"}, {"look in vault"}};
// From here to 260 each villager has a phrase and, apart from 226, a handler of the same name,
// with no time cost. Because the phrases are complete, their order among themselves is free: "talk
// to teenage boy" at 227 does not take "talk to spotty teenage boy" at 251. That would stop being
// true if any of these rows became a prefix.
constexpr Word w224[] = {{"talk to elderly male villager"}};
constexpr Word w225[] = {{"talk to elderly female villager"}};
constexpr Word w226[] = {{"snog elderly female villager"}};
constexpr Word w227[] = {{"talk to teenage boy"}};
constexpr Word w228[] = {{"talk to young man"}};
constexpr Word w229[] = {{"talk to young woman"}};
constexpr Word w230[] = {{"talk to nobleman"}};
constexpr Word w231[] = {{"talk to noblewoman"}};
constexpr Word w232[] = {{"talk to town guard"}};
constexpr Word w233[] = {{"talk to night watchman"}};
constexpr Word w234[] = {{"talk to castle guard"}};
constexpr Word w235[] = {{"talk to spotty farmer"}};
constexpr Word w236[] = {{"talk to tired farmer"}};
constexpr Word w237[] = {{"talk to happy farmer"}};
constexpr Word w238[] = {{"talk to baker"}};
constexpr Word w239[] = {{"talk to blacksmith apprentice"}};
constexpr Word w240[] = {{"talk to excited merchant"}};
constexpr Word w241[] = {{"talk to old merchant"}};
constexpr Word w242[] = {{"talk to young merchant"}};
constexpr Word w243[] = {{"talk to tall fisherman"}};
constexpr Word w244[] = {{"talk to small fisherman"}};
constexpr Word w245[] = {{"talk to bard"}};
constexpr Word w246[] = {{"talk to old beggar"}};
constexpr Word w247[] = {{"talk to one legged beggar"}};
constexpr Word w248[] = {{"talk to one armed beggar"}};
constexpr Word w249[] = {{"talk to elderly priest"}};
constexpr Word w250[] = {{"talk to young priest"}};
constexpr Word w251[] = {{"talk to spotty teenage boy"}};
constexpr Word w252[] = {{"talk to long haired teenage boy"}};
constexpr Word w253[] = {{"talk to teenage girl"}};
constexpr Word w254[] = {{"talk to handsome young man"}};
constexpr Word w255[] = {{"talk to ugly young man"}};
constexpr Word w256[] = {{"talk to beautiful young woman"}};
constexpr Word w257[] = {{"talk to plain young woman"}};
constexpr Word w258[] = {{"talk to old bearded servant"}};
constexpr Word w259[] = {{"talk to young servant"}};
constexpr Word w260[] = {{"talk to middle aged servant"}};
// The animals accept "pick up" and "take" but not "get". "pick up chicken" is found here ahead of
// the "pick up " prefix at 467, while "get chicken" fits only the "get " prefix at 468 and so
// leads to get_item_command. Adding "get" to one animal would change its handler for that wording.
constexpr Word w261[] = {{"pick up chicken"}, {"take chicken"}};
constexpr Word w262[] = {{"pick up rabbit"}, {"take rabbit"}};
constexpr Word w263[] = {{"pick up small dog"}, {"take small dog"}};
constexpr Word w264[] = {{"pick up kitten"}, {"take kitten"}};
constexpr Word w265[] = {{"pick up squirrel"}, {"take squirrel"}};
constexpr Word w266[] = {{"pick up owl"}, {"take owl"}};
// The dog, kitten, chicken and rabbit have their own handlers, while the squirrel and the owl at
// 271 and 272 share pet_command. The row does not say which of those two was typed. The horse has
// a separate row at 338 in the trade folder.
constexpr Word w267[] = {{"pet small dog"}};
constexpr Word w268[] = {{"pet kitten"}};
constexpr Word w269[] = {{"pet chicken"}};
constexpr Word w270[] = {{"pet rabbit"}};
constexpr Word w271[] = {{"pet squirrel"}};
constexpr Word w272[] = {{"pet owl"}};
// Four rows hold the word "sleep", and each has a different handler: sleep_on_station,
// sleep_in_house, refuse_lounge_sleep and sleep_command. The three special cases stand above the
// general one. Putting sleep_command first would leave the others behind it for any search that
// starts at the top.
constexpr Word w273[] = {{"sleep"}};
constexpr Word w274[] = {{"sleep"}};
constexpr Word w275[] = {{"sleep"}};
constexpr Word w276[] = {{"sleep"}};
// The word has no trailing space and the row is Form::words, so the spoken text is not part of the
// typed phrase as the table sees it. The cost of 10 seconds has Timing::after.
constexpr Word w277[] = {{"say"}};
// "save" and "load" open the menus, save_menu and load_menu. The rows at 8 to 17 name save_game
// and load_game directly instead, so a change to the menu handlers does not reach those.
constexpr Word w278[] = {{"save"}};
constexpr Word w279[] = {{"load"}};
constexpr Word w280[] = {{"end"}};
// Position 281 between "end" and this row is step_emote, a step with no words, which is why no
// array bears that number. It stands above the general phrases for items, so a walk from the top
// passes emote_command before it reaches rows such as "laugh at " at 487.
constexpr Word w282[] = {{"cast spell"}, {"use magic"}};
constexpr Word w283[] = {{"?power"}};
constexpr Word w284[] = {{"cancel shield"}};
// From here to 297 each row costs 15 seconds with Timing::first, shown separately in each row.
// There is no shared constant, so a new common cost has to be set fourteen times. "?soul" at 298
// is the listing for these powers and costs 5.
constexpr Word w285[] = {{"defence roar"}};
constexpr Word w286[] = {{"balance roar"}};
constexpr Word w287[] = {{"list power words"}};
// The ten soul powers from 288 to 297 have one handler each, named use_ followed by the id. That
// regular naming is a help when adding one, but nothing checks it; the handler column is free text
// as far as this table is concerned.
constexpr Word w288[] = {{"soul silence"}};
constexpr Word w289[] = {{"soul tinkerer"}};
constexpr Word w290[] = {{"soul thief"}};
constexpr Word w291[] = {{"soul alchemy"}};
constexpr Word w292[] = {{"soul stabber"}};
constexpr Word w293[] = {{"soul combat"}};
constexpr Word w294[] = {{"soul eyes"}};
constexpr Word w295[] = {{"soul shadow"}};
constexpr Word w296[] = {{"soul disguise"}};
constexpr Word w297[] = {{"soul resist"}};
constexpr Word w298[] = {{"?soul"}};
constexpr Word w299[] = {{"?wanted"}};
constexpr Word w300[] = {{"clear wanted"}};
constexpr Word w301[] = {{"?devotion"}};
constexpr Word w302[] = {{"preach"}};
// "pray" and "pray to gods" are separate whole phrases with different handlers, pray_without_god
// and pray_command. The longer one is not a more detailed form of the shorter, so neither may be
// turned into a prefix that would fit the other.
constexpr Word w303[] = {{"pray"}};
constexpr Word w304[] = {{"pray to gods"}};
constexpr Word w305[] = {{"remove curse"}};
constexpr Word w306[] = {{"donate"}};
constexpr Word w307[] = {{"?donate"}};
constexpr Word w308[] = {{"talk to clerk"}};
constexpr Word w309[] = {{"complete contract"}};
constexpr Word w310[] = {{"available contracts"}};
// Giving up a contract costs 2 minutes with Timing::after, while completing one at 309 lists no
// cost. The plain "complete contract" does not cover "complete thornwick contract" at 326, which
// has a handler and a cost of its own.
constexpr Word w311[] = {{"abandon contract"}};
constexpr Word w312[] = {{"rep"}, {"reputation"}};
constexpr Word w313[] = {{"look on caravan"}};
constexpr Word w314[] = {{"read caravan sign"}};
constexpr Word w315[] = {{"pay driver"}};
constexpr Word w316[] = {{"ask driver about caravan"}};
constexpr Word w317[] = {{"buy house"}};
constexpr Word w318[] = {{"light fireplace"}};
// The item name comes from a slot, so the phrase depends on what the main hand holds. With an iron
// axe it reads "put iron axe on weapon rack". The spaces around the name belong to the fixed parts
// on either side; leaving one out would run the words together. The three rack rows at 319 to 321
// offer the main hand only, unlike the container rows from 490 on, which have one row for each
// hand.
constexpr Word w319[] = {{"put ", Slot::main_hand, " on weapon rack"}};
constexpr Word w320[] = {{"put ", Slot::main_hand, " on armour stand"}};
// "ptools" is a fixed word beside a phrase with a slot, in the same array. It works as a shorthand
// that does not depend on the item's name, and shows that slot and plain spellings can share one
// row.
constexpr Word w321[] = {{"put ", Slot::main_hand, " on farming rack"}, {"ptools"}};
constexpr Word w322[] = {{"talk to tattooist"}};
constexpr Word w323[] = {{"remove tattoo"}};
// This also fits "remove " at 478, which leads to remove_command. Its place at 323 lets
// remove_tattoo be found first.
constexpr Word w324[] = {{"choose tattoo"}};
constexpr Word w325[] = {{"read book"}};
constexpr Word w326[] = {{"complete thornwick contract"}};
constexpr Word w327[] = {{"?horse"}};
constexpr Word w328[] = {{"?caravan"}};
constexpr Word w329[] = {{"?wagon"}};
constexpr Word w330[] = {{"buy horse"}};
constexpr Word w331[] = {{"mount horse"}};
constexpr Word w332[] = {{"dismount horse"}};
// Six spellings reach the saddlebag, including the very short "rum sad". Each of them also fits
// one of the container prefixes from 450 to 465, which lead to look_in_container_command, so a new
// spelling belongs in this list and not in a row further down.
constexpr Word w333[] = {{"look in my saddlebag"}, {"look in saddlebag"}, {"rummage my saddlebag"}, {"rummage saddlebag"}, {"rum sad"}, {"rum saddlebag"}};
constexpr Word w334[] = {{"retrieve horse"}};
constexpr Word w335[] = {{"rename horse"}};
// "tap horse", "hug horse" and "look horse" would fit the general "tap ", "hug " and "look " rows,
// so they depend on coming first. Others, such as "brush horse" and "ride horse", have no general
// row to fall back on and exist only here. Either way the horse rows list no time cost, while the
// general rows they replace list 5 seconds.
constexpr Word w336[] = {{"tap horse"}};
constexpr Word w337[] = {{"hug horse"}};
constexpr Word w338[] = {{"pet horse"}};
constexpr Word w339[] = {{"feed horse"}};
constexpr Word w340[] = {{"whisper horse"}};
constexpr Word w341[] = {{"brush horse"}};
constexpr Word w342[] = {{"ride horse"}};
constexpr Word w343[] = {{"scratch horse"}};
constexpr Word w344[] = {{"talk horse"}};
constexpr Word w345[] = {{"kiss horse"}};
constexpr Word w346[] = {{"look horse"}};
constexpr Word w347[] = {{"buy caravan"}};
constexpr Word w348[] = {{"mount caravan"}};
constexpr Word w349[] = {{"dismount caravan"}};
constexpr Word w350[] = {{"retrieve caravan"}};
// The caravan's storage is shown by show_caravan_storage in the items folder, although most
// caravan rows belong to trade. "rum cara" is spelled out as a complete phrase, so other
// shortenings such as "rum car" are not covered by it and would fit the general "rum " at 465.
constexpr Word w351[] = {{"look in my caravan chest"}, {"look in caravan"}, {"rummage my caravan chest"}, {"rummage caravan"}, {"rum cara"}, {"rum caravan"}, {"rum caravan chest"}};
constexpr Word w352[] = {{"check caravan"}};
constexpr Word w353[] = {{"talk trader"}};
constexpr Word w354[] = {{"lean caravan"}};
constexpr Word w355[] = {{"tap caravan"}};
constexpr Word w356[] = {{"nod caravan"}};
constexpr Word w357[] = {{"smile caravan"}};
constexpr Word w358[] = {{"point caravan"}};
constexpr Word w359[] = {{"buy wagon"}};
constexpr Word w360[] = {{"mount wagon"}};
constexpr Word w361[] = {{"dismount wagon"}};
constexpr Word w362[] = {{"retrieve wagon"}};
constexpr Word w363[] = {{"look on wagon"}, {"check wagon"}};
// The bare word has its own handler beside the three specific ones for the horse, caravan and
// wagon at 332, 349 and 361. They can stand in any order because "dismount" is a whole phrase and
// does not fit "dismount horse".
constexpr Word w364[] = {{"dismount"}};
constexpr Word w365[] = {{"rent stable"}};
constexpr Word w366[] = {{"read stable notice"}};
constexpr Word w367[] = {{"read stable map"}};
// "study help" also fits the prefix "study " at 459, where "help" would be taken as the thing to
// study. Standing at 368 avoids that.
constexpr Word w368[] = {{"study help"}, {"?study"}};
// Here "my" is plain text, so each recipe lists the phrase with and without it. The spellbook at
// 372 goes one further and accepts "read my spellbook", but the shorter "read spellbook" is not
// among its phrases.
constexpr Word w369[] = {{"read dusty alchemy recipe"}, {"read my dusty alchemy recipe"}};
constexpr Word w370[] = {{"read worn alchemy recipe"}, {"read my worn alchemy recipe"}};
constexpr Word w371[] = {{"read old alchemy recipe"}, {"read my old alchemy recipe"}};
constexpr Word w372[] = {{"read thornwick spellbook"}, {"read my thornwick spellbook"}, {"read my spellbook"}};
// Lighting the lantern takes 30 seconds and the glow orb at 375 takes 6, while dousing either
// takes 5. The accepted wordings differ as well: the lantern can be doused without "my", and the
// orb phrases at 376 each contain it. Check both lists separately; one is not a copy of the other.
constexpr Word w373[] = {{"light my lantern"}, {"light lantern"}};
constexpr Word w374[] = {{"douse my lantern"}, {"douse lantern"}, {"put my lantern out"}};
constexpr Word w375[] = {{"light my glow orb"}, {"light glow orb"}};
constexpr Word w376[] = {{"douse my glow orb"}, {"put my glow orb out"}};
constexpr Word w377[] = {{"use my glow orb"}, {"use glow orb"}, {"turn off glow orb"}};
// The medipack, the salve and the three kinds of bandage each cost 1 minute with Timing::first.
// They are separate rows with separate handlers, so changing the time for one kind leaves the
// others as they are.
constexpr Word w378[] = {{"use my medipack"}, {"use medipack"}};
constexpr Word w379[] = {{"use my healing salve"}, {"use healing salve"}};
constexpr Word w380[] = {{"use my common bandages"}, {"use common bandages"}};
constexpr Word w381[] = {{"use my expert bandages"}, {"use expert bandages"}};
constexpr Word w382[] = {{"use my elven bandages"}, {"use elven bandages"}};
// The backpack has special handlers that must be found ahead of the general wear, remove and drop
// prefixes from 473 on. Only the listed wordings get them: "remove my backpack" is here, but
// "remove backpack" fits only "remove " at 478 and so leads to remove_command. The foraging pouch
// at 387 to 389 lists the form without "my" for all three actions.
constexpr Word w383[] = {{"wear my backpack"}, {"wear my bp"}, {"equip backpack"}, {"wear backpack"}};
constexpr Word w384[] = {{"remove my backpack"}};
constexpr Word w385[] = {{"drop my backpack"}};
constexpr Word w386[] = {{"get foraging pouch"}, {"pick up foraging pouch"}};
constexpr Word w387[] = {{"wear my foraging pouch"}, {"equip foraging pouch"}, {"wear foraging pouch"}};
constexpr Word w388[] = {{"remove my foraging pouch"}, {"remove foraging pouch"}};
constexpr Word w389[] = {{"drop my foraging pouch"}, {"drop foraging pouch"}};
// Looking in the pouch and rummaging in it are two rows, 390 and 391, with the same handler and
// the same 5 seconds. Both must stay above the container prefixes, which would otherwise take
// "foraging pouch" as an argument.
constexpr Word w390[] = {{"look in my foraging pouch"}};
constexpr Word w391[] = {{"rummage my foraging pouch"}, {"rum my foraging pouch"}};
// This key is a different phrase from "get cabinet key" at 393. This row has the folder shell and
// an empty handler field, while the other leads to pick_up_cabinet_key for 5 seconds. Both also
// fit "get " and "pick up " and rely on standing above those prefixes.
constexpr Word w392[] = {{"get station cabinet key"}, {"pick up station cabinet key"}};
constexpr Word w393[] = {{"get cabinet key"}, {"pick up cabinet key"}};
constexpr Word w394[] = {{"drop my cabinet key"}, {"drop cabinet key"}};
constexpr Word w395[] = {{"look at my cabinet key"}, {"look my cabinet key"}};
// The word "my" decides between two handlers. "get wallet" leads to pick_up_paper_wallet, and "get
// my wallet" at 397 leads to take_paper_wallet_on_player. It is tempting to treat them as two
// spellings, as many rows do with "my", but merging them would lose one of the actions.
constexpr Word w396[] = {{"get wallet"}, {"get paper wallet"}, {"pick up paper wallet"}};
constexpr Word w397[] = {{"get my wallet"}};
constexpr Word w398[] = {{"drop my wallet"}, {"drop my paper wallet"}};
constexpr Word w399[] = {{"look at my wallet"}, {"look at my paper wallet"}, {"look wallet"}, {"look paper wallet"}, {"look my wallet"}, {"look my paper wallet"}};
constexpr Word w400[] = {{"pick old cellar"}};
constexpr Word w401[] = {{"unlock old cellar"}};
// From here to 432 six kinds of chest repeat a block of five rows: search, open, pick, unlock and
// disarm. The costs are 20 seconds, 5 seconds, 15 seconds, none and 1 minute, with Timing::after
// where there is one. The unlock rows have the folder shell and an empty handler field. A seventh
// kind would need the whole block, placed above "pick " at 548.
constexpr Word w402[] = {{"search old oak chest"}};
constexpr Word w403[] = {{"open old oak chest"}, {"open my old oak chest"}};
constexpr Word w404[] = {{"pick old oak chest"}};
constexpr Word w405[] = {{"unlock old oak chest"}};
constexpr Word w406[] = {{"disarm old oak chest"}};
constexpr Word w407[] = {{"search worn chest"}};
constexpr Word w408[] = {{"open worn chest"}};
constexpr Word w409[] = {{"pick worn chest"}};
constexpr Word w410[] = {{"unlock worn chest"}};
constexpr Word w411[] = {{"disarm worn chest"}};
constexpr Word w412[] = {{"search rusty chest"}};
constexpr Word w413[] = {{"open rusty chest"}};
constexpr Word w414[] = {{"pick rusty chest"}};
constexpr Word w415[] = {{"unlock rusty chest"}};
constexpr Word w416[] = {{"disarm rusty chest"}};
// This extra row breaks the rhythm of the chest blocks: the rusty chest has six rows, so the
// blocks after it begin at 418, 423 and 428 and not at 417, 422 and 427. Count from the actual
// positions when working out where a chest's row is.
constexpr Word w417[] = {{"look at my rusty chest"}, {"look my rusty chest"}};
constexpr Word w418[] = {{"search tarnished chest"}};
constexpr Word w419[] = {{"open tarnished chest"}};
constexpr Word w420[] = {{"pick tarnished chest"}};
constexpr Word w421[] = {{"unlock tarnished chest"}};
constexpr Word w422[] = {{"disarm tarnished chest"}};
constexpr Word w423[] = {{"search dented chest"}};
constexpr Word w424[] = {{"open dented chest"}};
constexpr Word w425[] = {{"pick dented chest"}};
constexpr Word w426[] = {{"unlock dented chest"}};
constexpr Word w427[] = {{"disarm dented chest"}};
constexpr Word w428[] = {{"search iron banded chest"}};
constexpr Word w429[] = {{"open iron banded chest"}};
constexpr Word w430[] = {{"pick iron banded chest"}};
constexpr Word w431[] = {{"unlock iron banded chest"}};
constexpr Word w432[] = {{"disarm iron banded chest"}};
// Positions 433 to 445 are Form::container: the array gives the opening words, and the next column
// of the row gives the ending, such as " from my backpack". The item is what lies between. In "get
// my rope from my backpack" the opening is "get my ", the ending is " from my backpack" and the
// item is "rope". The arrays repeat the same two openings, so it is the ending in the row that
// tells backpack from pouch.
constexpr Word w433[] = {{"get my "}};
// The form without "my" comes second in each pair because "get " also fits the longer opening.
// With the two exchanged, "get my rope from my backpack" would meet this row first and leave "my
// rope" as the item. The whole container group must also stay above "get my " at 466 and "get " at
// 468, which would take the container's name as part of the item.
constexpr Word w434[] = {{"get "}};
constexpr Word w435[] = {{"get my "}};
constexpr Word w436[] = {{"get "}};
constexpr Word w437[] = {{"get my "}};
constexpr Word w438[] = {{"get "}};
constexpr Word w439[] = {{"get my "}};
constexpr Word w440[] = {{"get "}};
// The fixed stores, from 441 to 445, have the "get " opening only and no "my" twin. For "get my
// rope from vault" the part between opening and ending is then "my rope". The words say storage
// chest while the handler says get_from_pine_chest; the look and put rows for the same chest use
// the pine_chest name too, so search for that when following a command into its handler.
constexpr Word w441[] = {{"get "}};
constexpr Word w442[] = {{"get "}};
constexpr Word w443[] = {{"get "}};
constexpr Word w444[] = {{"get "}};
constexpr Word w445[] = {{"get "}};
// The storage box and the storage chest have whole-phrase rows at 8 seconds each. They also fit
// the prefixes "look in ", "rummage " and "rum " just below, which cost 5 and lead to the common
// container handler, so they have to come first.
constexpr Word w446[] = {{"look in storage box"}, {"rummage storage box"}, {"rum storage box"}};
constexpr Word w447[] = {{"look in storage chest"}, {"rummage storage chest"}, {"rum storage chest"}};
// This is the general look, for 3 seconds, after the void rows at 54 and 55 have been passed. It
// marks the end of the fixed look phrases: the rows that follow take an argument, and the bare
// words do not fit them because those prefixes end in a space.
constexpr Word w448[] = {{"look"}, {"l"}};
// From here to 457 the prefixes run from the more specific to the less. "look in my sack" fits
// "look in my ", "look in " and "look ", leaving "sack", "my sack" and "in my sack" in turn. Only
// the first leaves the clean name, so the longest opening must stand highest. The order also picks
// the handler: "look in " goes to look_in_container_command, and the others go to look_at_thing.
constexpr Word w449[] = {{"look at "}};
constexpr Word w450[] = {{"look in my "}};
constexpr Word w451[] = {{"look in "}};
constexpr Word w452[] = {{"look my "}};
constexpr Word w453[] = {{"look "}};
// The trailing space does most of the work here. Without it the letter "l" would fit the start of
// other commands, such as "laugh at " at 487 or "list power words".
constexpr Word w454[] = {{"l "}};
// "tap at " stands above "tap " so that "tap at door" leaves "door" and not "at door". Both lead
// to tap_item with the same cost, so the order affects only the argument.
constexpr Word w455[] = {{"tap at "}};
constexpr Word w456[] = {{"tap "}};
constexpr Word w457[] = {{"hug my "}};
constexpr Word w458[] = {{"hug "}};
constexpr Word w459[] = {{"study "}};
// Appraising costs 2 minutes with Timing::in_handler, while most prefix rows nearby cost 5 seconds
// with Timing::after. Take care when copying one of those rows as a pattern.
constexpr Word w460[] = {{"appraise my "}};
constexpr Word w461[] = {{"appraise "}};
constexpr Word w462[] = {{"rummage my "}};
constexpr Word w463[] = {{"rummage "}};
// "rum " and "rummage " do not get in each other's way, because in "rummage sack" the letters
// "rum" are followed by "m" and not by a space. All four rummage rows share
// look_in_container_command with the two "look in" rows, so a fix to that handler reaches six
// positions.
constexpr Word w464[] = {{"rum my "}};
constexpr Word w465[] = {{"rum "}};
// This is not simply "get " with "my" removed: it leads to get_my_function for 6 seconds, while
// "pick up " and "get " lead to get_item_command for 5. It must stand above "get ", which "get my
// rope" also fits, or the command would change its handler as well as its argument.
constexpr Word w466[] = {{"get my "}};
// "pick up " has to stay above the "pick " prefix at 548. "pick up rope" fits both, and the later
// row would leave "up rope" and lead to pick_entry_command.
constexpr Word w467[] = {{"pick up "}};
constexpr Word w468[] = {{"get "}};
constexpr Word w469[] = {{"draw my "}};
constexpr Word w470[] = {{"draw "}};
constexpr Word w471[] = {{"sheath my "}};
constexpr Word w472[] = {{"sheath "}};
constexpr Word w473[] = {{"drop my "}};
constexpr Word w474[] = {{"drop "}};
constexpr Word w475[] = {{"holster my "}};
constexpr Word w476[] = {{"holster "}};
// "remove" and "rem" each have a form with "my" and one without, four rows for remove_command. The
// "my" form stands first within each pair so that the argument is the bare item name.
constexpr Word w477[] = {{"remove my "}};
constexpr Word w478[] = {{"remove "}};
constexpr Word w479[] = {{"rem my "}};
constexpr Word w480[] = {{"rem "}};
constexpr Word w481[] = {{"wear my "}};
constexpr Word w482[] = {{"wear "}};
// Selling costs 2 minutes with Timing::after, for both forms. The farm produce is not sold through
// here: "sell harvest" has its own row at 199.
constexpr Word w483[] = {{"sell my "}};
constexpr Word w484[] = {{"sell "}};
// The five gesture rows from 485 to 489 take a target but have an empty handler field and the
// folder shell. Four of the openings contain "at" and the last, "stroke ", does not; each is one
// fixed wording, so "wave " without "at" has no row.
constexpr Word w485[] = {{"wave at "}};
constexpr Word w486[] = {{"growl at "}};
constexpr Word w487[] = {{"laugh at "}};
constexpr Word w488[] = {{"smirk at "}};
constexpr Word w489[] = {{"stroke "}};
// From here to 533 each phrase contains the name of the item in one hand, through a slot, so these
// are whole phrases and not prefixes. With a sword in the main hand this one reads "put my sword
// in storage box". The main-hand row stands above the off-hand row with the same wording; if both
// hands hold items of the same name, the two phrases are equal and a search from the top meets the
// main hand first.
constexpr Word w490[] = {{"put my ", Slot::main_hand, " in storage box"}};
constexpr Word w491[] = {{"put my ", Slot::off_hand, " in storage box"}};
constexpr Word w492[] = {{"put ", Slot::main_hand, " in storage box"}};
constexpr Word w493[] = {{"put ", Slot::off_hand, " in storage box"}};
// For the storage chest the phrase says "storage chest" and the handler says pine_chest, as in the
// matching "get" row. The hand is chosen twice, by the slot here and by the main_hand or off_hand
// handler in the row, and the two have to agree or the phrase would name one item and the handler
// would move the other.
constexpr Word w494[] = {{"put my ", Slot::main_hand, " in storage chest"}};
constexpr Word w495[] = {{"put my ", Slot::off_hand, " in storage chest"}};
constexpr Word w496[] = {{"put ", Slot::main_hand, " in storage chest"}};
constexpr Word w497[] = {{"put ", Slot::off_hand, " in storage chest"}};
constexpr Word w498[] = {{"put my ", Slot::main_hand, " in caravan"}};
constexpr Word w499[] = {{"put my ", Slot::off_hand, " in caravan"}};
constexpr Word w500[] = {{"put ", Slot::main_hand, " in caravan"}};
constexpr Word w501[] = {{"put ", Slot::off_hand, " in caravan"}};
// The vault group is ordered differently from its neighbours: both main-hand wordings come first,
// then both off-hand ones, where the other groups alternate. The handlers at 502 to 505 follow
// this order. Copying four handler names across from the caravan or saddlebag group would pair two
// of them with the wrong hand.
constexpr Word w502[] = {{"put my ", Slot::main_hand, " in vault"}};
constexpr Word w503[] = {{"put ", Slot::main_hand, " in vault"}};
constexpr Word w504[] = {{"put my ", Slot::off_hand, " in vault"}};
constexpr Word w505[] = {{"put ", Slot::off_hand, " in vault"}};
constexpr Word w506[] = {{"put my ", Slot::main_hand, " in saddlebag"}};
constexpr Word w507[] = {{"put my ", Slot::off_hand, " in saddlebag"}};
constexpr Word w508[] = {{"put ", Slot::main_hand, " in saddlebag"}};
constexpr Word w509[] = {{"put ", Slot::off_hand, " in saddlebag"}};
// The backpack and the two pouches need eight rows each, not four, because "my" may stand before
// the item, before the container, in both places or in neither. Each hand has its own four. The
// fixed stores above list no "in my" form, so "put sword in my vault" is not among their phrases.
constexpr Word w510[] = {{"put my ", Slot::main_hand, " in backpack"}};
constexpr Word w511[] = {{"put my ", Slot::off_hand, " in backpack"}};
constexpr Word w512[] = {{"put ", Slot::main_hand, " in backpack"}};
constexpr Word w513[] = {{"put ", Slot::off_hand, " in backpack"}};
constexpr Word w514[] = {{"put my ", Slot::main_hand, " in my backpack"}};
constexpr Word w515[] = {{"put my ", Slot::off_hand, " in my backpack"}};
constexpr Word w516[] = {{"put ", Slot::main_hand, " in my backpack"}};
constexpr Word w517[] = {{"put ", Slot::off_hand, " in my backpack"}};
// The small pouch repeats the backpack's pattern of eight with its own pair of handlers, and the
// large pouch follows from 526. The size is part of the phrase, so "in pouch" alone fits neither
// group.
constexpr Word w518[] = {{"put my ", Slot::main_hand, " in small pouch"}};
constexpr Word w519[] = {{"put my ", Slot::off_hand, " in small pouch"}};
constexpr Word w520[] = {{"put ", Slot::main_hand, " in small pouch"}};
constexpr Word w521[] = {{"put ", Slot::off_hand, " in small pouch"}};
constexpr Word w522[] = {{"put my ", Slot::main_hand, " in my small pouch"}};
constexpr Word w523[] = {{"put my ", Slot::off_hand, " in my small pouch"}};
constexpr Word w524[] = {{"put ", Slot::main_hand, " in my small pouch"}};
constexpr Word w525[] = {{"put ", Slot::off_hand, " in my small pouch"}};
constexpr Word w526[] = {{"put my ", Slot::main_hand, " in large pouch"}};
constexpr Word w527[] = {{"put my ", Slot::off_hand, " in large pouch"}};
constexpr Word w528[] = {{"put ", Slot::main_hand, " in large pouch"}};
constexpr Word w529[] = {{"put ", Slot::off_hand, " in large pouch"}};
constexpr Word w530[] = {{"put my ", Slot::main_hand, " in my large pouch"}};
constexpr Word w531[] = {{"put my ", Slot::off_hand, " in my large pouch"}};
constexpr Word w532[] = {{"put ", Slot::main_hand, " in my large pouch"}};
constexpr Word w533[] = {{"put ", Slot::off_hand, " in my large pouch"}};
// "stow", "stow help" and "stow select" come before the prefix "stow " at 537. The last two also
// fit that prefix, where "help" or "select" would be taken as an item and cost 12 seconds. The
// bare word does not fit it, since the prefix ends in a space.
constexpr Word w534[] = {{"stow"}};
constexpr Word w535[] = {{"stow help"}};
constexpr Word w536[] = {{"stow select"}};
constexpr Word w537[] = {{"stow "}};
// Each hand's item has its own row, but both rows lead to repair_command. The handler name
// therefore does not show which hand was meant; only the position, the id and the slot in the
// phrase do. Keep that in mind before merging the two into one row.
constexpr Word w538[] = {{"repair ", Slot::main_hand, ""}, {"repair my ", Slot::main_hand, ""}};
constexpr Word w539[] = {{"repair ", Slot::off_hand, ""}, {"repair my ", Slot::off_hand, ""}};
// The space separates this from the bare "store" in the movement list: "store" goes to a place,
// while "store rope" puts an item away. Both "store " and "slip " cost 12 seconds with
// Timing::after, the same as "stow ".
constexpr Word w540[] = {{"store "}};
constexpr Word w541[] = {{"slip "}};
// "steal target" also fits the "steal " prefix right below it, which costs 5 seconds against 25
// here. The order of these two rows is what keeps them apart.
constexpr Word w542[] = {{"steal target"}};
// The row names WorldState::initiator_type_name in its last column, while "stalk " in the next row
// names stalk_target_name. Only three rows in the table fill that column, 7, 543 and 544, so don't
// expect the other prefix rows to have a member there. The named thefts have been listed long
// before this point.
constexpr Word w543[] = {{"steal "}};
constexpr Word w544[] = {{"stalk "}};
constexpr Word w545[] = {{"sneak forward"}};
constexpr Word w546[] = {{"stop stalk"}};
// Position 547 is the general climb and the last but one row. Climbing phrases that mean movement
// are already in w22, so what is left for this row is the rest. Both it and "pick " cost 30
// seconds with Timing::after.
constexpr Word w547[] = {{"climb "}};
// As the last row, this is behind each of the more specific "pick" phrases, from the cabinet to
// the chests, and behind "pick up ". A new "pick ..." command has to go above it and will shift
// this row's number, along with the expected length of the table.
constexpr Word w548[] = {{"pick "}};

// The columns are position, id, owning folder, handler name, form, words, the ending used by
// container rows, the time cost, and for three rows a WorldState member. A cost is an amount, a
// unit and a timing; {} leaves it at its default. Rows that stop after the cost get the default
// for the member. The position is written out, although it equals the index plus one, so that a
// row moved or lost in editing is noticed by the checks below. Ids end in the position where the
// words alone would give the same id twice.
constexpr CommandEntry rows[] = {
    {1, "display_1", "shell", "", Form::words, w1, {}, {}},
    {2, "display_2", "shell", "", Form::words, w2, {}, {}},
    {3, "skip", "locations", "through_portal_1", Form::words, w3, {}, {}},
    {4, "wz63", "shell", "gm_console", Form::words, w4, {}, {}},
    {5, "hndf2", "magic", "", Form::words, w5, {}, {}},
    {6, "qkoj8", "shell", "", Form::words, w6, {}, {}},
    {7, "mgvwl7_", "text", "teleport_to", Form::prefix, w7, {}, {5, Unit::seconds, Timing::after}, &WorldState::stalk_target_name},
    {8, "6gpez4", "save", "save_game", Form::words, w8, {}, {}},
    {9, "7xdqi8", "save", "load_game", Form::words, w9, {}, {}},
    {10, "6mfxp3", "save", "save_game", Form::words, w10, {}, {}},
    {11, "3ocic7", "save", "load_game", Form::words, w11, {}, {}},
    {12, "5rhax0", "save", "save_game", Form::words, w12, {}, {}},
    {13, "7ubxo4", "save", "load_game", Form::words, w13, {}, {}},
    {14, "7ayyv9", "save", "save_game", Form::words, w14, {}, {}},
    {15, "0ehzu9", "save", "load_game", Form::words, w15, {}, {}},
    {16, "3axgz9", "save", "save_game", Form::words, w16, {}, {}},
    {17, "3aima0", "save", "load_game", Form::words, w17, {}, {}},
    {18, "step_gm_mode_skip", "shell", "", Form::step, {}, {}, {}},
    {19, "step_ambush", "combat", "creature_ambush_check", Form::step, {}, {}, {}},
    {20, "peer", "locations", "peer_command", Form::words, w20, {}, {10, Unit::seconds, Timing::after}},
    {21, "peer_around", "locations", "peer_around", Form::words, w21, {}, {}},
    {22, "move", "shell", "movement_block", Form::words, w22, {}, {}},
    {23, "swim_pond", "crime", "swim_command", Form::words, w23, {}, {1, Unit::minutes, Timing::in_handler}},
    {24, "attack_red_dragon", "trade", "attack_red_dragon", Form::words, w24, {}, {}},
    {25, "talk_to_red_dragon", "trade", "talk_red_dragon", Form::words, w25, {}, {}},
    {26, "look_red_dragon", "trade", "look_red_dragon", Form::words, w26, {}, {}},
    {27, "talk_to_gnome", "trade", "talk_to_gnome", Form::words, w27, {}, {4, Unit::seconds, Timing::first}},
    {28, "talk_to_rat", "shell", "", Form::words, w28, {}, {4, Unit::seconds, Timing::first}},
    {29, "tease_rat", "shell", "", Form::words, w29, {}, {4, Unit::seconds, Timing::first}},
    {30, "attack_rat", "combat", "attack_rat_command", Form::words, w30, {}, {}},
    {31, "talk_to_goblin", "shell", "", Form::words, w31, {}, {4, Unit::seconds, Timing::first}},
    {32, "tease_goblin", "shell", "", Form::words, w32, {}, {4, Unit::seconds, Timing::first}},
    {33, "attack_goblin", "combat", "attack_goblin_command", Form::words, w33, {}, {}},
    {34, "talk_to_ork", "shell", "", Form::words, w34, {}, {4, Unit::seconds, Timing::first}},
    {35, "tease_ork", "shell", "", Form::words, w35, {}, {4, Unit::seconds, Timing::first}},
    {36, "attack_ork", "combat", "attack_ork_command", Form::words, w36, {}, {}},
    {37, "talk_to_troll", "shell", "", Form::words, w37, {}, {4, Unit::seconds, Timing::first}},
    {38, "tease_troll", "shell", "", Form::words, w38, {}, {4, Unit::seconds, Timing::first}},
    {39, "attack_troll", "combat", "attack_troll_command", Form::words, w39, {}, {}},
    {40, "attack_zombie", "combat", "attack_undead_command", Form::words, w40, {}, {}},
    {41, "attack_cultist", "combat", "attack_cultist_command", Form::words, w41, {}, {}},
    {42, "attack_slime", "combat", "attack_mbeast_command", Form::words, w42, {}, {}},
    {43, "attack_imp", "combat", "attack_demon_command", Form::words, w43, {}, {}},
    {44, "attack_bandit", "combat", "attack_humanoid_command", Form::words, w44, {}, {}},
    {45, "attack_angry_boar", "combat", "attack_manimal_command", Form::words, w45, {}, {}},
    {46, "tease_corvin", "shell", "", Form::words, w46, {}, {4, Unit::seconds, Timing::first}},
    {47, "attack_corvin", "combat", "attack_corvin_slate_command", Form::words, w47, {}, {}},
    {48, "step_aggression", "combat", "aggression_check_all", Form::step, {}, {}, {}},
    {49, "go_ferry", "locations", "room_mystical_ferry", Form::words, w49, {}, {}},
    {50, "stay", "locations", "room_mystical_ferry_return", Form::words, w50, {}, {}},
    {51, "char", "character", "char_command", Form::words, w51, {}, {}},
    {52, "respawn", "shell", "respawn", Form::words, w52, {}, {12, Unit::hours, Timing::in_handler}},
    {53, "end_53", "shell", "end_game_question", Form::words, w53, {}, {}},
    {54, "look_54", "locations", "room_the_void", Form::words, w54, {}, {}},
    {55, "l", "locations", "room_the_void", Form::words, w55, {}, {}},
    {56, "step_void", "shell", "", Form::step, {}, {}, {}},
    {57, "reset", "locations", "reset_command", Form::words, w57, {}, {}},
    {58, "pay_medical_dispensary", "trade", "pay_medical_dispensary", Form::words, w58, {}, {1, Unit::minutes, Timing::first}},
    {59, "claim_reward", "trade", "claim_rank_reward", Form::words, w59, {}, {}},
    {60, "q_manual", "shell", "players_manual", Form::words, w60, {}, {}},
    {61, "q_help", "shell", "help_screen", Form::words, w61, {}, {}},
    {62, "q_titles", "character", "title_command", Form::words, w62, {}, {}},
    {63, "q_quests", "people", "quests_command", Form::words, w63, {}, {}},
    {64, "q_contracts", "trade", "contracts_book", Form::words, w64, {}, {}},
    {65, "combat_bars_on", "shell", "", Form::words, w65, {}, {}},
    {66, "combat_bars_off", "shell", "", Form::words, w66, {}, {}},
    {67, "health_bar_on", "shell", "", Form::words, w67, {}, {}},
    {68, "health_bar_off", "shell", "", Form::words, w68, {}, {}},
    {69, "stamina_bar_on", "shell", "", Form::words, w69, {}, {}},
    {70, "stamina_bar_off", "shell", "", Form::words, w70, {}, {}},
    {71, "mana_bar_on", "shell", "", Form::words, w71, {}, {}},
    {72, "mana_bar_off", "shell", "", Form::words, w72, {}, {}},
    {73, "safe_sale_on", "shell", "", Form::words, w73, {}, {}},
    {74, "safe_sale_off", "shell", "", Form::words, w74, {}, {}},
    {75, "forage", "alchemy", "forage", Form::words, w75, {}, {3, Unit::minutes, Timing::in_handler}},
    {76, "camp", "time", "camp_command", Form::words, w76, {}, {}},
    {77, "hide", "crime", "hide_command", Form::words, w77, {}, {30, Unit::seconds, Timing::in_handler}},
    {78, "unhide", "crime", "unhide_command", Form::words, w78, {}, {5, Unit::seconds, Timing::first}},
    {79, "stop_stalking", "crime", "stop_stalking_command", Form::words, w79, {}, {5, Unit::seconds, Timing::first}},
    {80, "select_arrow", "combat", "select_ammunition", Form::words, w80, {}, {2, Unit::seconds, Timing::first}},
    {81, "get_occult_tome", "magic", "read_occult_tome", Form::words, w81, {}, {}},
    {82, "tap_repair_bot_82", "shell", "", Form::words, w82, {}, {2, Unit::seconds, Timing::first}},
    {83, "tap_repair_bot_83", "shell", "", Form::words, w83, {}, {2, Unit::seconds, Timing::first}},
    {84, "sit_on_chair", "shell", "", Form::words, w84, {}, {10, Unit::seconds, Timing::first}},
    {85, "sit_on_rug", "shell", "", Form::words, w85, {}, {5, Unit::seconds, Timing::in_handler}},
    {86, "sit_on_bench_86", "shell", "", Form::words, w86, {}, {4, Unit::seconds, Timing::in_handler}},
    {87, "sit_on_bench_87", "shell", "", Form::words, w87, {}, {4, Unit::seconds, Timing::in_handler}},
    {88, "sit", "shell", "", Form::words, w88, {}, {5, Unit::seconds, Timing::in_handler}},
    {89, "stand", "shell", "", Form::words, w89, {}, {3, Unit::seconds, Timing::in_handler}},
    {90, "kneel", "shell", "", Form::words, w90, {}, {4, Unit::seconds, Timing::in_handler}},
    {91, "join_fighters_guild", "character", "join_fighters_guild", Form::words, w91, {}, {10, Unit::seconds, Timing::first}},
    {92, "ask_drogan_about_mages", "character", "join_mages_guild", Form::words, w92, {}, {5, Unit::seconds, Timing::first}},
    {93, "join_mages_guild", "character", "join_mages_guild", Form::words, w93, {}, {5, Unit::seconds, Timing::first}},
    {94, "talk_to_ernie", "people", "talk_ernie", Form::words, w94, {}, {10, Unit::seconds, Timing::first}},
    {95, "join_rogues_guild", "character", "join_rogues_guild", Form::words, w95, {}, {10, Unit::seconds, Timing::first}},
    {96, "join_clerics_guild", "character", "join_clerics_guild", Form::words, w96, {}, {10, Unit::seconds, Timing::first}},
    {97, "talk_to_priestess", "people", "talk_priestess", Form::words, w97, {}, {10, Unit::seconds, Timing::first}},
    {98, "join_traders_guild", "character", "join_traders_guild", Form::words, w98, {}, {10, Unit::seconds, Timing::first}},
    {99, "ask_about_rank", "character", "rogue_train_command", Form::words, w99, {}, {10, Unit::seconds, Timing::first}},
    {100, "talk_to_storekeeper_100", "people", "talk_storekeeper_thornwick", Form::words, w100, {}, {5, Unit::seconds, Timing::first}},
    {101, "new_hairstyle", "character", "new_hairstyle_command", Form::words, w101, {}, {}},
    {102, "dye_hair", "character", "dye_hair_command", Form::words, w102, {}, {}},
    {103, "read_notice_103", "character", "hairdresser_greeting", Form::words, w103, {}, {5, Unit::seconds, Timing::first}},
    {104, "read_notice_104", "character", "hairdresser_greeting", Form::words, w104, {}, {5, Unit::seconds, Timing::first}},
    {105, "read_notice_105", "time", "mining_consortium_notice", Form::words, w105, {}, {5, Unit::seconds, Timing::first}},
    {106, "tend_wounds", "time", "tend_wounds", Form::words, w106, {}, {2, Unit::minutes, Timing::first}},
    {107, "heal_wounds", "magic", "heal_wounds_service", Form::words, w107, {}, {3, Unit::minutes, Timing::first}},
    {108, "skills", "character", "skills_command", Form::words, w108, {}, {}},
    {109, "stats", "character", "show_stats", Form::words, w109, {}, {}},
    {110, "look_self", "character", "look_self", Form::words, w110, {}, {2, Unit::seconds, Timing::first}},
    {111, "inv", "items", "show_inventory", Form::words, w111, {}, {}},
    {112, "wealth", "character", "show_money", Form::words, w112, {}, {}},
    {113, "q_money", "shell", "", Form::words, w113, {}, {}},
    {114, "exp", "character", "show_experience", Form::words, w114, {}, {}},
    {115, "rest", "shell", "", Form::words, w115, {}, {}},
    {116, "short_rest", "time", "short_rest", Form::words, w116, {}, {}},
    {117, "long_rest", "time", "long_rest", Form::words, w117, {}, {}},
    {118, "search", "crime", "search_garden_trap", Form::words, w118, {}, {2, Unit::minutes, Timing::first}},
    {119, "disarm_trap", "crime", "disarm_garden_trap", Form::words, w119, {}, {3, Unit::minutes, Timing::first}},
    {120, "swap", "items", "swap_hands", Form::words, w120, {}, {3, Unit::seconds, Timing::first}},
    {121, "clear_hands", "trade", "clear_hands_command", Form::words, w121, {}, {3, Unit::seconds, Timing::first}},
    {122, "read_book_122", "character", "read_hiding_book", Form::words, w122, {}, {}},
    {123, "look_book", "shell", "", Form::words, w123, {}, {}},
    {124, "look_bookshelf", "shell", "", Form::words, w124, {}, {}},
    {125, "open_cabinet", "crime", "open_station_cabinet", Form::words, w125, {}, {4, Unit::seconds, Timing::first}},
    {126, "close_cabinet", "shell", "", Form::words, w126, {}, {3, Unit::seconds, Timing::first}},
    {127, "unlock_cabinet", "crime", "unlock_station_cabinet", Form::words, w127, {}, {5, Unit::seconds, Timing::first}},
    {128, "pick_cabinet", "crime", "pick_station_cabinet", Form::words, w128, {}, {5, Unit::seconds, Timing::first}},
    {129, "look_in_cabinet", "crime", "station_cabinet_text", Form::words, w129, {}, {1, Unit::seconds, Timing::in_handler}},
    {130, "read_book_130", "crime", "read_book", Form::words, w130, {}, {5, Unit::minutes, Timing::first}},
    {131, "read_book_of_gods", "magic", "read_book_of_gods", Form::words, w131, {}, {5, Unit::minutes, Timing::first}},
    {132, "read_runes", "people", "read_runes", Form::words, w132, {}, {30, Unit::seconds, Timing::first}},
    {133, "read_signpost_133", "time", "read_alysi_signpost", Form::words, w133, {}, {20, Unit::seconds, Timing::first}},
    {134, "read_signpost_134", "time", "read_swamp_signpost", Form::words, w134, {}, {20, Unit::seconds, Timing::first}},
    {135, "sheath", "shell", "", Form::words, w135, {}, {}},
    {136, "buy_medipack", "items", "buy_medipack_from_medibot", Form::words, w136, {}, {}},
    {137, "armoury_repair_bot", "people", "mohrt_fix_repair_bot", Form::words, w137, {}, {10, Unit::seconds, Timing::first}},
    {138, "fix_armoury_repair_bot", "people", "mohrt_fix_repair_bot", Form::words, w138, {}, {10, Unit::seconds, Timing::first}},
    {139, "medibot_repair", "people", "mohrt_fix_medibot", Form::words, w139, {}, {10, Unit::seconds, Timing::first}},
    {140, "fix_medibot", "people", "mohrt_fix_medibot", Form::words, w140, {}, {10, Unit::seconds, Timing::first}},
    {141, "talk_to_mohrt", "people", "talk_mohrt", Form::words, w141, {}, {10, Unit::seconds, Timing::first}},
    {142, "time_travel", "people", "mohrt_topic_time_travel", Form::words, w142, {}, {10, Unit::seconds, Timing::first}},
    {143, "his_job", "people", "mohrt_topic_his_job", Form::words, w143, {}, {10, Unit::seconds, Timing::first}},
    {144, "selling_items", "people", "mohrt_topic_selling", Form::words, w144, {}, {10, Unit::seconds, Timing::first}},
    {145, "lift_repair", "people", "mohrt_reputation_lift", Form::words, w145, {}, {10, Unit::seconds, Timing::first}},
    {146, "station", "people", "mohrt_topic_station", Form::words, w146, {}, {10, Unit::seconds, Timing::first}},
    {147, "help_in_fights", "people", "mohrt_reputation_fights", Form::words, w147, {}, {10, Unit::seconds, Timing::first}},
    {148, "tap_medibot_148", "shell", "", Form::words, w148, {}, {3, Unit::seconds, Timing::first}},
    {149, "tap_medibot_149", "shell", "", Form::words, w149, {}, {4, Unit::seconds, Timing::first}},
    {150, "tap_panels", "character", "stat_points_screen", Form::words, w150, {}, {}},
    {151, "use_stat_points", "character", "stat_points_screen", Form::words, w151, {}, {}},
    {152, "recharge_blaster", "items", "recharge_heavy_blaster", Form::words, w152, {}, {40, Unit::seconds, Timing::first}},
    {153, "recharge_heavy_blaster", "items", "recharge_blaster", Form::words, w153, {}, {40, Unit::seconds, Timing::first}},
    {154, "hug_repair_bot", "shell", "", Form::words, w154, {}, {7, Unit::seconds, Timing::first}},
    {155, "rent_a_room", "time", "innkeeper_dialogue", Form::words, w155, {}, {}},
    {156, "talk_to_blacksmith", "people", "blacksmith_nod", Form::words, w156, {}, {}},
    {157, "talk_to_innkeeper", "people", "innkeeper_nod", Form::words, w157, {}, {}},
    {158, "talk_to_storekeeper_158", "people", "storekeeper_nod", Form::words, w158, {}, {}},
    {159, "talk_to_corvin", "people", "talk_orc_leader", Form::words, w159, {}, {}},
    {160, "buy_items", "trade", "buy_items", Form::words, w160, {}, {}},
    {161, "wait", "time", "wait_command", Form::words, w161, {}, {}},
    {162, "parry", "combat", "parry_stance_command", Form::words, w162, {}, {}},
    {163, "dodge", "combat", "dodge_stance_command", Form::words, w163, {}, {}},
    {164, "read_vault_notice", "text", "vault_help", Form::words, w164, {}, {}},
    {165, "look_at_sky", "locations", "look_sky", Form::words, w165, {}, {}},
    {166, "pick_my_chest", "crime", "ernie_chest_service", Form::words, w166, {}, {5, Unit::seconds, Timing::first}},
    {167, "pick_mausoleum", "crime", "pick_mausoleum_door", Form::words, w167, {}, {5, Unit::seconds, Timing::first}},
    {168, "talk_to_guards", "time", "gate_guard_info", Form::words, w168, {}, {}},
    {169, "pay_guards", "time", "pay_guards_dispatch", Form::words, w169, {}, {}},
    {170, "complete_goblin_quest", "trade", "complete_goblin_quest", Form::words, w170, {}, {}},
    {171, "complete_ork_quest", "trade", "complete_ork_quest", Form::words, w171, {}, {}},
    {172, "complete_slimes_quest", "trade", "complete_slimes_quest", Form::words, w172, {}, {}},
    {173, "complete_cave_troll_quest", "trade", "complete_cave_troll_quest", Form::words, w173, {}, {}},
    {174, "talk_to_elder", "people", "talk_elder_thane", Form::words, w174, {}, {5, Unit::seconds, Timing::first}},
    {175, "talk_to_elder_thane", "people", "talk_elder_thane", Form::words, w175, {}, {5, Unit::seconds, Timing::first}},
    {176, "talk_to_mayor", "people", "mayor_nod", Form::words, w176, {}, {}},
    {177, "you_have_no_power_over_me", "people", "esora_mayor_quest", Form::words, w177, {}, {}},
    {178, "steal_galak", "crime", "steal_galak", Form::words, w178, {}, {}},
    {179, "ask_galak_about_crossing", "crime", "ask_galak_crossing", Form::words, w179, {}, {}},
    {180, "q_house_jobs", "crime", "house_jobs_command", Form::words, w180, {}, {}},
    {181, "q_stealing", "crime", "stealing_help", Form::words, w181, {}, {}},
    {182, "steal_from_fireplace", "crime", "steal_from_fireplace", Form::words, w182, {}, {}},
    {183, "steal_from_wardrobe", "crime", "steal_from_wardrobe", Form::words, w183, {}, {}},
    {184, "steal_from_desk", "crime", "steal_from_desk", Form::words, w184, {}, {}},
    {185, "steal_chest", "crime", "steal_chest", Form::words, w185, {}, {}},
    {186, "any_jobs", "crime", "any_jobs_command", Form::words, w186, {}, {}},
    {187, "complete_job", "crime", "complete_job_command", Form::words, w187, {}, {}},
    {188, "talk_to_farmer", "people", "farmer_nod", Form::words, w188, {}, {}},
    {189, "buy_farmhouse", "trade", "farmers_guild_greeting", Form::words, w189, {}, {}},
    {190, "buy_extra_field", "trade", "buy_esora_farm_stable", Form::words, w190, {}, {}},
    {191, "buy_farm_stable", "trade", "buy_yarom_farm_stable", Form::words, w191, {}, {}},
    {192, "q_seeds", "farming", "list_seeds", Form::words, w192, {}, {}},
    {193, "q_harvest", "farming", "check_wagon", Form::words, w193, {}, {}},
    {194, "plant_seeds", "farming", "plant_seeds", Form::words, w194, {}, {}},
    {195, "tend_crops", "farming", "tend_crops", Form::words, w195, {}, {}},
    {196, "weed_field", "farming", "weed_field", Form::words, w196, {}, {}},
    {197, "harvest_crop", "farming", "harvest_crop", Form::words, w197, {}, {}},
    {198, "apply_weed_killer", "farming", "apply_weed_killer", Form::words, w198, {}, {}},
    {199, "sell_harvest", "farming", "sell_harvest", Form::words, w199, {}, {}},
    {200, "talk_to_farmer_trader", "shell", "", Form::words, w200, {}, {}},
    {201, "talk_to_alchemist", "people", "talk_alchemist", Form::words, w201, {}, {5, Unit::seconds, Timing::in_handler}},
    {202, "talk_alchemist", "people", "talk_alchemist", Form::words, w202, {}, {5, Unit::seconds, Timing::in_handler}},
    {203, "rent_workshop", "trade", "rent_alchemy_workshop", Form::words, w203, {}, {10, Unit::seconds, Timing::first}},
    {204, "q_alchemy", "shell", "", Form::words, w204, {}, {}},
    {205, "q_forage", "alchemy", "list_forage_pouch", Form::words, w205, {}, {}},
    {206, "q_dried", "alchemy", "list_dried_alchemy_items", Form::words, w206, {}, {6, Unit::seconds, Timing::first}},
    {207, "q_satchel", "alchemy", "list_alchemy_satchel", Form::words, w207, {}, {6, Unit::seconds, Timing::first}},
    {208, "use_oven", "alchemy", "use_oven", Form::words, w208, {}, {15, Unit::seconds, Timing::in_handler}},
    {209, "use_mortar", "alchemy", "use_mortar", Form::words, w209, {}, {10, Unit::seconds, Timing::in_handler}},
    {210, "use_cauldron", "alchemy", "use_cauldron", Form::words, w210, {}, {10, Unit::seconds, Timing::in_handler}},
    {211, "appraise_herbs", "alchemy", "appraise_herbs", Form::words, w211, {}, {1, Unit::minutes, Timing::first}},
    {212, "use_potion", "alchemy", "use_potion", Form::words, w212, {}, {10, Unit::seconds, Timing::after}},
    {213, "appraise_potion", "alchemy", "appraise_potion", Form::words, w213, {}, {1, Unit::minutes, Timing::in_handler}},
    {214, "look_inside_potion_pouch", "alchemy", "list_potion_pouch", Form::words, w214, {}, {}},
    {215, "give_grandfathers_hammer_to_mara", "people", "give_hammer_to_mara", Form::words, w215, {}, {20, Unit::seconds, Timing::after}},
    {216, "give_grandfathers_hammer_to_blacksmith", "people", "give_hammer_to_mara", Form::words, w216, {}, {20, Unit::seconds, Timing::after}},
    {217, "get_grandfathers_hammer", "people", "get_grandfathers_hammer", Form::words, w217, {}, {20, Unit::seconds, Timing::after}},
    {218, "talk_to_bank_clerk", "trade", "bank_clerk_menu", Form::words, w218, {}, {}},
    {219, "check_balance", "trade", "check_bank_balance", Form::words, w219, {}, {}},
    {220, "deposit", "trade", "bank_deposit", Form::words, w220, {}, {}},
    {221, "withdraw", "trade", "bank_withdraw", Form::words, w221, {}, {}},
    {222, "rent_vault", "trade", "rent_vault", Form::words, w222, {}, {}},
    {223, "rummage_vault", "trade", "rummage_vault", Form::words, w223, {}, {}},
    {224, "talk_to_elderly_male_villager", "people", "talk_elderly_male_villager", Form::words, w224, {}, {}},
    {225, "talk_to_elderly_female_villager", "people", "talk_elderly_female_villager", Form::words, w225, {}, {}},
    {226, "snog_elderly_female_villager", "shell", "", Form::words, w226, {}, {}},
    {227, "talk_to_teenage_boy", "people", "talk_teenage_boy", Form::words, w227, {}, {}},
    {228, "talk_to_young_man", "people", "talk_young_man", Form::words, w228, {}, {}},
    {229, "talk_to_young_woman", "people", "talk_young_woman", Form::words, w229, {}, {}},
    {230, "talk_to_nobleman", "people", "talk_nobleman", Form::words, w230, {}, {}},
    {231, "talk_to_noblewoman", "people", "talk_noblewoman", Form::words, w231, {}, {}},
    {232, "talk_to_town_guard", "people", "talk_town_guard", Form::words, w232, {}, {}},
    {233, "talk_to_night_watchman", "people", "talk_night_watchman", Form::words, w233, {}, {}},
    {234, "talk_to_castle_guard", "people", "talk_castle_guard", Form::words, w234, {}, {}},
    {235, "talk_to_spotty_farmer", "people", "talk_spotty_farmer", Form::words, w235, {}, {}},
    {236, "talk_to_tired_farmer", "people", "talk_tired_farmer", Form::words, w236, {}, {}},
    {237, "talk_to_happy_farmer", "people", "talk_happy_farmer", Form::words, w237, {}, {}},
    {238, "talk_to_baker", "people", "talk_baker", Form::words, w238, {}, {}},
    {239, "talk_to_blacksmith_apprentice", "people", "talk_blacksmith_apprentice", Form::words, w239, {}, {}},
    {240, "talk_to_excited_merchant", "people", "talk_excited_merchant", Form::words, w240, {}, {}},
    {241, "talk_to_old_merchant", "people", "talk_old_merchant", Form::words, w241, {}, {}},
    {242, "talk_to_young_merchant", "people", "talk_young_merchant", Form::words, w242, {}, {}},
    {243, "talk_to_tall_fisherman", "people", "talk_tall_fisherman", Form::words, w243, {}, {}},
    {244, "talk_to_small_fisherman", "people", "talk_small_fisherman", Form::words, w244, {}, {}},
    {245, "talk_to_bard", "people", "talk_bard", Form::words, w245, {}, {}},
    {246, "talk_to_old_beggar", "people", "talk_old_beggar", Form::words, w246, {}, {}},
    {247, "talk_to_one_legged_beggar", "people", "talk_one_legged_beggar", Form::words, w247, {}, {}},
    {248, "talk_to_one_armed_beggar", "people", "talk_one_armed_beggar", Form::words, w248, {}, {}},
    {249, "talk_to_elderly_priest", "people", "talk_elderly_priest", Form::words, w249, {}, {}},
    {250, "talk_to_young_priest", "people", "talk_young_priest", Form::words, w250, {}, {}},
    {251, "talk_to_spotty_teenage_boy", "people", "talk_spotty_teenage_boy", Form::words, w251, {}, {}},
    {252, "talk_to_long_haired_teenage_boy", "people", "talk_long_haired_teenage_boy", Form::words, w252, {}, {}},
    {253, "talk_to_teenage_girl", "people", "talk_teenage_girl", Form::words, w253, {}, {}},
    {254, "talk_to_handsome_young_man", "people", "talk_handsome_young_man", Form::words, w254, {}, {}},
    {255, "talk_to_ugly_young_man", "people", "talk_ugly_young_man", Form::words, w255, {}, {}},
    {256, "talk_to_beautiful_young_woman", "people", "talk_beautiful_young_woman", Form::words, w256, {}, {}},
    {257, "talk_to_plain_young_woman", "people", "talk_plain_young_woman", Form::words, w257, {}, {}},
    {258, "talk_to_old_bearded_servant", "people", "talk_old_bearded_servant", Form::words, w258, {}, {}},
    {259, "talk_to_young_servant", "people", "talk_young_servant", Form::words, w259, {}, {}},
    {260, "talk_to_middle_aged_servant", "people", "talk_middle_aged_servant", Form::words, w260, {}, {}},
    {261, "pick_up_chicken", "people", "pick_up_chicken", Form::words, w261, {}, {}},
    {262, "pick_up_rabbit", "people", "pick_up_rabbit", Form::words, w262, {}, {}},
    {263, "pick_up_small_dog", "people", "pick_up_small_dog", Form::words, w263, {}, {}},
    {264, "pick_up_kitten", "people", "pick_up_kitten", Form::words, w264, {}, {}},
    {265, "pick_up_squirrel", "people", "pick_up_squirrel", Form::words, w265, {}, {}},
    {266, "pick_up_owl", "people", "pick_up_owl", Form::words, w266, {}, {}},
    {267, "pet_small_dog", "people", "pet_small_dog", Form::words, w267, {}, {}},
    {268, "pet_kitten", "people", "pet_kitten", Form::words, w268, {}, {}},
    {269, "pet_chicken", "people", "pet_chicken", Form::words, w269, {}, {}},
    {270, "pet_rabbit", "people", "pet_rabbit", Form::words, w270, {}, {}},
    {271, "pet_squirrel", "people", "pet_command", Form::words, w271, {}, {}},
    {272, "pet_owl", "people", "pet_command", Form::words, w272, {}, {}},
    {273, "sleep_273", "time", "sleep_on_station", Form::words, w273, {}, {}},
    {274, "sleep_274", "time", "sleep_in_house", Form::words, w274, {}, {}},
    {275, "sleep_275", "time", "refuse_lounge_sleep", Form::words, w275, {}, {}},
    {276, "sleep_276", "time", "sleep_command", Form::words, w276, {}, {}},
    {277, "say", "people", "say_command", Form::words, w277, {}, {10, Unit::seconds, Timing::after}},
    {278, "save", "save", "save_menu", Form::words, w278, {}, {}},
    {279, "load", "save", "load_menu", Form::words, w279, {}, {}},
    {280, "end_280", "shell", "end_game_question", Form::words, w280, {}, {}},
    {281, "step_emote", "people", "emote_command", Form::step, {}, {}, {}},
    {282, "cast_spell", "magic", "cast_spell_command", Form::words, w282, {}, {4, Unit::seconds, Timing::first}},
    {283, "q_power", "magic", "power_command", Form::words, w283, {}, {}},
    {284, "cancel_shield", "magic", "cancel_shield", Form::words, w284, {}, {15, Unit::seconds, Timing::first}},
    {285, "defence_roar", "character", "defence_roar", Form::words, w285, {}, {15, Unit::seconds, Timing::first}},
    {286, "balance_roar", "character", "balance_roar", Form::words, w286, {}, {15, Unit::seconds, Timing::first}},
    {287, "list_power_words", "character", "mage_consult", Form::words, w287, {}, {15, Unit::seconds, Timing::first}},
    {288, "soul_silence", "character", "use_soul_silence", Form::words, w288, {}, {15, Unit::seconds, Timing::first}},
    {289, "soul_tinkerer", "character", "use_soul_tinkerer", Form::words, w289, {}, {15, Unit::seconds, Timing::first}},
    {290, "soul_thief", "character", "use_soul_thief", Form::words, w290, {}, {15, Unit::seconds, Timing::first}},
    {291, "soul_alchemy", "character", "use_soul_alchemy", Form::words, w291, {}, {15, Unit::seconds, Timing::first}},
    {292, "soul_stabber", "character", "use_soul_stabber", Form::words, w292, {}, {15, Unit::seconds, Timing::first}},
    {293, "soul_combat", "character", "use_soul_combat", Form::words, w293, {}, {15, Unit::seconds, Timing::first}},
    {294, "soul_eyes", "character", "use_soul_eyes", Form::words, w294, {}, {15, Unit::seconds, Timing::first}},
    {295, "soul_shadow", "character", "use_soul_shadow", Form::words, w295, {}, {15, Unit::seconds, Timing::first}},
    {296, "soul_disguise", "character", "use_soul_disguise", Form::words, w296, {}, {15, Unit::seconds, Timing::first}},
    {297, "soul_resist", "character", "use_soul_resist", Form::words, w297, {}, {15, Unit::seconds, Timing::first}},
    {298, "q_soul", "character", "check_soul_powers", Form::words, w298, {}, {5, Unit::seconds, Timing::first}},
    {299, "q_wanted", "character", "rogue_guildmaster_wanted_check", Form::words, w299, {}, {35, Unit::seconds, Timing::first}},
    {300, "clear_wanted", "crime", "clear_wanted_command", Form::words, w300, {}, {3, Unit::minutes, Timing::first}},
    {301, "q_devotion", "magic", "show_devotion", Form::words, w301, {}, {15, Unit::seconds, Timing::first}},
    {302, "preach", "magic", "preach_command", Form::words, w302, {}, {}},
    {303, "pray", "magic", "pray_without_god", Form::words, w303, {}, {}},
    {304, "pray_to_gods", "magic", "pray_command", Form::words, w304, {}, {}},
    {305, "remove_curse", "magic", "remove_curse_command", Form::words, w305, {}, {}},
    {306, "donate", "magic", "donate_command", Form::words, w306, {}, {}},
    {307, "q_donate", "magic", "donate_help", Form::words, w307, {}, {}},
    {308, "talk_to_clerk", "character", "trader_clerk_command", Form::words, w308, {}, {}},
    {309, "complete_contract", "trade", "give_contract", Form::words, w309, {}, {}},
    {310, "available_contracts", "character", "available_contracts_command", Form::words, w310, {}, {}},
    {311, "abandon_contract", "trade", "abandon_contract", Form::words, w311, {}, {2, Unit::minutes, Timing::after}},
    {312, "rep", "character", "show_reputations", Form::words, w312, {}, {}},
    {313, "look_on_caravan", "trade", "look_at_trader_caravan", Form::words, w313, {}, {}},
    {314, "read_caravan_sign", "text", "caravan_route_sign", Form::words, w314, {}, {}},
    {315, "pay_driver", "trade", "passenger_caravan_absent", Form::words, w315, {}, {}},
    {316, "ask_driver_about_caravan", "trade", "talk_to_caravan_driver", Form::words, w316, {}, {}},
    {317, "buy_house", "trade", "buy_thornwick_house", Form::words, w317, {}, {2, Unit::minutes, Timing::first}},
    {318, "light_fireplace", "trade", "", Form::words, w318, {}, {15, Unit::seconds, Timing::in_handler}},
    {319, "put_main_on_weapon_rack", "trade", "put_on_weapon_rack", Form::words, w319, {}, {}},
    {320, "put_main_on_armour_stand", "trade", "put_on_armour_stand", Form::words, w320, {}, {}},
    {321, "put_main_on_farming_rack", "trade", "put_on_farmers_rack", Form::words, w321, {}, {}},
    {322, "talk_to_tattooist", "character", "tattooist_greeting", Form::words, w322, {}, {}},
    {323, "remove_tattoo", "character", "remove_tattoo", Form::words, w323, {}, {}},
    {324, "choose_tattoo", "character", "choose_tattoo_command", Form::words, w324, {}, {}},
    {325, "read_book_325", "crime", "read_book", Form::words, w325, {}, {1, Unit::minutes, Timing::first}},
    {326, "complete_thornwick_contract", "trade", "complete_thornwick_contract", Form::words, w326, {}, {2, Unit::minutes, Timing::first}},
    {327, "q_horse", "trade", "list_horse_commands", Form::words, w327, {}, {}},
    {328, "q_caravan", "trade", "list_caravan_commands", Form::words, w328, {}, {}},
    {329, "q_wagon", "trade", "list_wagon_commands", Form::words, w329, {}, {}},
    {330, "buy_horse", "trade", "buy_horse", Form::words, w330, {}, {}},
    {331, "mount_horse", "trade", "mount_horse", Form::words, w331, {}, {}},
    {332, "dismount_horse", "trade", "dismount_horse", Form::words, w332, {}, {}},
    {333, "look_in_my_saddlebag", "trade", "rummage_saddlebag", Form::words, w333, {}, {}},
    {334, "retrieve_horse", "trade", "retrieve_horse", Form::words, w334, {}, {}},
    {335, "rename_horse", "trade", "rename_horse", Form::words, w335, {}, {}},
    {336, "tap_horse", "trade", "tap_horse", Form::words, w336, {}, {}},
    {337, "hug_horse", "trade", "hug_horse", Form::words, w337, {}, {}},
    {338, "pet_horse", "trade", "pet_horse", Form::words, w338, {}, {}},
    {339, "feed_horse", "trade", "feed_horse", Form::words, w339, {}, {}},
    {340, "whisper_horse", "trade", "whisper_to_horse", Form::words, w340, {}, {}},
    {341, "brush_horse", "trade", "brush_horse", Form::words, w341, {}, {}},
    {342, "ride_horse", "trade", "ride_horse_around", Form::words, w342, {}, {}},
    {343, "scratch_horse", "trade", "scratch_horse", Form::words, w343, {}, {}},
    {344, "talk_horse", "trade", "talk_to_horse", Form::words, w344, {}, {}},
    {345, "kiss_horse", "trade", "kiss_horse", Form::words, w345, {}, {}},
    {346, "look_horse", "trade", "look_at_horse", Form::words, w346, {}, {}},
    {347, "buy_caravan", "trade", "buy_caravan", Form::words, w347, {}, {}},
    {348, "mount_caravan", "trade", "mount_caravan", Form::words, w348, {}, {}},
    {349, "dismount_caravan", "trade", "dismount_caravan", Form::words, w349, {}, {}},
    {350, "retrieve_caravan", "trade", "retrieve_caravan", Form::words, w350, {}, {}},
    {351, "look_in_my_caravan_chest", "items", "show_caravan_storage", Form::words, w351, {}, {}},
    {352, "check_caravan", "trade", "inspect_cargo", Form::words, w352, {}, {}},
    {353, "talk_trader", "trade", "caravan_sales_pitch", Form::words, w353, {}, {}},
    {354, "lean_caravan", "trade", "caravan_lean", Form::words, w354, {}, {}},
    {355, "tap_caravan", "trade", "caravan_tap", Form::words, w355, {}, {}},
    {356, "nod_caravan", "trade", "caravan_nod", Form::words, w356, {}, {}},
    {357, "smile_caravan", "trade", "caravan_smile", Form::words, w357, {}, {}},
    {358, "point_caravan", "trade", "caravan_point", Form::words, w358, {}, {}},
    {359, "buy_wagon", "trade", "buy_wagon", Form::words, w359, {}, {}},
    {360, "mount_wagon", "trade", "mount_wagon", Form::words, w360, {}, {}},
    {361, "dismount_wagon", "trade", "dismount_wagon", Form::words, w361, {}, {}},
    {362, "retrieve_wagon", "trade", "retrieve_wagon", Form::words, w362, {}, {}},
    {363, "look_on_wagon", "farming", "check_wagon", Form::words, w363, {}, {}},
    {364, "dismount", "trade", "dismount", Form::words, w364, {}, {}},
    {365, "rent_stable", "trade", "rent_stable", Form::words, w365, {}, {}},
    {366, "read_stable_notice", "trade", "read_stable_notice", Form::words, w366, {}, {}},
    {367, "read_stable_map", "trade", "read_stable_map", Form::words, w367, {}, {}},
    {368, "study_help", "combat", "study_help", Form::words, w368, {}, {}},
    {369, "read_dusty_alchemy_recipe", "items", "read_dusty_alchemy_recipe", Form::words, w369, {}, {}},
    {370, "read_worn_alchemy_recipe", "items", "read_worn_alchemy_recipe", Form::words, w370, {}, {}},
    {371, "read_old_alchemy_recipe", "items", "read_old_alchemy_recipe", Form::words, w371, {}, {}},
    {372, "read_thornwick_spellbook", "items", "read_thornwick_spellbook", Form::words, w372, {}, {}},
    {373, "light_my_lantern", "items", "light_lantern", Form::words, w373, {}, {30, Unit::seconds, Timing::first}},
    {374, "douse_my_lantern", "items", "douse_lantern", Form::words, w374, {}, {5, Unit::seconds, Timing::first}},
    {375, "light_my_glow_orb", "items", "light_glow_orb", Form::words, w375, {}, {6, Unit::seconds, Timing::first}},
    {376, "douse_my_glow_orb", "items", "douse_glow_orb", Form::words, w376, {}, {5, Unit::seconds, Timing::first}},
    {377, "use_my_glow_orb", "items", "look_at_glow_orb", Form::words, w377, {}, {}},
    {378, "use_my_medipack", "items", "use_medipack", Form::words, w378, {}, {1, Unit::minutes, Timing::first}},
    {379, "use_my_healing_salve", "items", "use_healing_salve", Form::words, w379, {}, {1, Unit::minutes, Timing::first}},
    {380, "use_my_common_bandages", "items", "use_common_bandages", Form::words, w380, {}, {1, Unit::minutes, Timing::first}},
    {381, "use_my_expert_bandages", "items", "use_expert_bandages", Form::words, w381, {}, {1, Unit::minutes, Timing::first}},
    {382, "use_my_elven_bandages", "items", "use_elven_bandages", Form::words, w382, {}, {1, Unit::minutes, Timing::first}},
    {383, "wear_my_backpack", "items", "equip_backpack", Form::words, w383, {}, {15, Unit::seconds, Timing::first}},
    {384, "remove_my_backpack", "items", "remove_backpack", Form::words, w384, {}, {10, Unit::seconds, Timing::first}},
    {385, "drop_my_backpack", "items", "drop_backpack", Form::words, w385, {}, {2, Unit::seconds, Timing::first}},
    {386, "get_foraging_pouch", "items", "pick_up_foraging_pouch", Form::words, w386, {}, {5, Unit::seconds, Timing::first}},
    {387, "wear_my_foraging_pouch", "items", "wear_foraging_pouch", Form::words, w387, {}, {15, Unit::seconds, Timing::first}},
    {388, "remove_my_foraging_pouch", "items", "remove_foraging_pouch", Form::words, w388, {}, {10, Unit::seconds, Timing::first}},
    {389, "drop_my_foraging_pouch", "items", "drop_foraging_pouch", Form::words, w389, {}, {2, Unit::seconds, Timing::first}},
    {390, "look_in_my_foraging_pouch", "items", "look_in_foraging_pouch", Form::words, w390, {}, {5, Unit::seconds, Timing::first}},
    {391, "rummage_my_foraging_pouch", "items", "look_in_foraging_pouch", Form::words, w391, {}, {5, Unit::seconds, Timing::first}},
    {392, "get_station_cabinet_key", "shell", "", Form::words, w392, {}, {}},
    {393, "get_cabinet_key", "items", "pick_up_cabinet_key", Form::words, w393, {}, {5, Unit::seconds, Timing::first}},
    {394, "drop_my_cabinet_key", "items", "drop_cabinet_key", Form::words, w394, {}, {2, Unit::seconds, Timing::in_handler}},
    {395, "look_at_my_cabinet_key", "items", "look_at_cabinet_key", Form::words, w395, {}, {2, Unit::seconds, Timing::first}},
    {396, "get_wallet", "items", "pick_up_paper_wallet", Form::words, w396, {}, {5, Unit::seconds, Timing::first}},
    {397, "get_my_wallet", "items", "take_paper_wallet_on_player", Form::words, w397, {}, {5, Unit::seconds, Timing::first}},
    {398, "drop_my_wallet", "items", "drop_paper_wallet", Form::words, w398, {}, {2, Unit::seconds, Timing::in_handler}},
    {399, "look_at_my_wallet", "items", "look_at_paper_wallet", Form::words, w399, {}, {}},
    {400, "pick_old_cellar", "crime", "pick_cellar_door", Form::words, w400, {}, {30, Unit::seconds, Timing::first}},
    {401, "unlock_old_cellar", "shell", "", Form::words, w401, {}, {}},
    {402, "search_old_oak_chest", "crime", "search_old_oak_chest", Form::words, w402, {}, {20, Unit::seconds, Timing::after}},
    {403, "open_old_oak_chest", "crime", "open_old_oak_chest", Form::words, w403, {}, {5, Unit::seconds, Timing::after}},
    {404, "pick_old_oak_chest", "crime", "pick_old_oak_chest", Form::words, w404, {}, {15, Unit::seconds, Timing::after}},
    {405, "unlock_old_oak_chest", "shell", "", Form::words, w405, {}, {}},
    {406, "disarm_old_oak_chest", "crime", "disarm_old_oak_chest", Form::words, w406, {}, {1, Unit::minutes, Timing::after}},
    {407, "search_worn_chest", "crime", "search_worn_chest", Form::words, w407, {}, {20, Unit::seconds, Timing::after}},
    {408, "open_worn_chest", "crime", "open_worn_chest", Form::words, w408, {}, {5, Unit::seconds, Timing::after}},
    {409, "pick_worn_chest", "crime", "pick_worn_chest", Form::words, w409, {}, {15, Unit::seconds, Timing::after}},
    {410, "unlock_worn_chest", "shell", "", Form::words, w410, {}, {}},
    {411, "disarm_worn_chest", "crime", "disarm_worn_chest", Form::words, w411, {}, {1, Unit::minutes, Timing::after}},
    {412, "search_rusty_chest", "crime", "search_rusty_chest", Form::words, w412, {}, {20, Unit::seconds, Timing::after}},
    {413, "open_rusty_chest", "crime", "open_rusty_chest", Form::words, w413, {}, {5, Unit::seconds, Timing::after}},
    {414, "pick_rusty_chest", "crime", "pick_rusty_chest", Form::words, w414, {}, {15, Unit::seconds, Timing::after}},
    {415, "unlock_rusty_chest", "shell", "", Form::words, w415, {}, {}},
    {416, "disarm_rusty_chest", "crime", "disarm_rusty_chest", Form::words, w416, {}, {1, Unit::minutes, Timing::after}},
    {417, "look_at_my_rusty_chest", "items", "look_at_rusty_chest", Form::words, w417, {}, {}},
    {418, "search_tarnished_chest", "crime", "search_tarnished_chest", Form::words, w418, {}, {20, Unit::seconds, Timing::after}},
    {419, "open_tarnished_chest", "crime", "open_tarnished_chest", Form::words, w419, {}, {5, Unit::seconds, Timing::after}},
    {420, "pick_tarnished_chest", "crime", "pick_tarnished_chest", Form::words, w420, {}, {15, Unit::seconds, Timing::after}},
    {421, "unlock_tarnished_chest", "shell", "", Form::words, w421, {}, {}},
    {422, "disarm_tarnished_chest", "crime", "disarm_tarnished_chest", Form::words, w422, {}, {1, Unit::minutes, Timing::after}},
    {423, "search_dented_chest", "crime", "search_dented_chest", Form::words, w423, {}, {20, Unit::seconds, Timing::after}},
    {424, "open_dented_chest", "crime", "open_dented_chest", Form::words, w424, {}, {5, Unit::seconds, Timing::after}},
    {425, "pick_dented_chest", "crime", "pick_dented_chest", Form::words, w425, {}, {15, Unit::seconds, Timing::after}},
    {426, "unlock_dented_chest", "shell", "", Form::words, w426, {}, {}},
    {427, "disarm_dented_chest", "crime", "disarm_dented_chest", Form::words, w427, {}, {1, Unit::minutes, Timing::after}},
    {428, "search_iron_banded_chest", "crime", "search_iron_banded_chest", Form::words, w428, {}, {20, Unit::seconds, Timing::after}},
    {429, "open_iron_banded_chest", "crime", "open_iron_banded_chest", Form::words, w429, {}, {5, Unit::seconds, Timing::after}},
    {430, "pick_iron_banded_chest", "crime", "pick_iron_banded_chest", Form::words, w430, {}, {15, Unit::seconds, Timing::after}},
    {431, "unlock_iron_banded_chest", "shell", "", Form::words, w431, {}, {}},
    {432, "disarm_iron_banded_chest", "crime", "disarm_iron_banded_chest", Form::words, w432, {}, {1, Unit::minutes, Timing::after}},
    {433, "get_my_from_my_backpack", "items", "get_from_my_backpack", Form::container, w433, " from my backpack", {7, Unit::seconds, Timing::first}},
    {434, "get_from_my_backpack", "items", "get_from_my_backpack", Form::container, w434, " from my backpack", {7, Unit::seconds, Timing::first}},
    {435, "get_my_from_my_small_pouch", "items", "get_from_my_small_pouch", Form::container, w435, " from my small pouch", {7, Unit::seconds, Timing::first}},
    {436, "get_from_my_small_pouch", "items", "get_from_my_small_pouch", Form::container, w436, " from my small pouch", {7, Unit::seconds, Timing::first}},
    {437, "get_my_from_my_large_pouch", "items", "get_from_my_large_pouch", Form::container, w437, " from my large pouch", {7, Unit::seconds, Timing::first}},
    {438, "get_from_my_large_pouch", "items", "get_from_my_large_pouch", Form::container, w438, " from my large pouch", {7, Unit::seconds, Timing::first}},
    {439, "get_my_from_my_dagger_sheath", "items", "get_from_my_dagger_sheath", Form::container, w439, " from my dagger sheath", {7, Unit::seconds, Timing::first}},
    {440, "get_from_my_dagger_sheath", "items", "get_from_my_dagger_sheath", Form::container, w440, " from my dagger sheath", {7, Unit::seconds, Timing::first}},
    {441, "get_from_storage_chest", "items", "get_from_pine_chest", Form::container, w441, " from storage chest", {7, Unit::seconds, Timing::first}},
    {442, "get_from_storage_box", "items", "get_from_storage_box", Form::container, w442, " from storage box", {7, Unit::seconds, Timing::first}},
    {443, "get_from_saddlebag", "items", "get_from_saddlebag", Form::container, w443, " from saddlebag", {7, Unit::seconds, Timing::first}},
    {444, "get_from_caravan", "items", "get_from_caravan", Form::container, w444, " from caravan", {7, Unit::seconds, Timing::first}},
    {445, "get_from_vault", "items", "get_from_vault", Form::container, w445, " from vault", {7, Unit::seconds, Timing::first}},
    {446, "look_in_storage_box", "items", "look_in_storage_box", Form::words, w446, {}, {8, Unit::seconds, Timing::first}},
    {447, "look_in_storage_chest", "items", "look_in_pine_chest", Form::words, w447, {}, {8, Unit::seconds, Timing::first}},
    {448, "look_448", "locations", "show_current_room", Form::words, w448, {}, {3, Unit::seconds, Timing::first}},
    {449, "look_at_", "locations", "look_at_thing", Form::prefix, w449, {}, {5, Unit::seconds, Timing::after}},
    {450, "look_in_my_", "items", "look_in_container_command", Form::prefix, w450, {}, {5, Unit::seconds, Timing::after}},
    {451, "look_in_", "items", "look_in_container_command", Form::prefix, w451, {}, {5, Unit::seconds, Timing::after}},
    {452, "look_my_", "locations", "look_at_thing", Form::prefix, w452, {}, {5, Unit::seconds, Timing::after}},
    {453, "look_", "locations", "look_at_thing", Form::prefix, w453, {}, {5, Unit::seconds, Timing::after}},
    {454, "l_", "locations", "look_at_thing", Form::prefix, w454, {}, {5, Unit::seconds, Timing::after}},
    {455, "tap_at_", "locations", "tap_item", Form::prefix, w455, {}, {5, Unit::seconds, Timing::after}},
    {456, "tap_", "locations", "tap_item", Form::prefix, w456, {}, {5, Unit::seconds, Timing::after}},
    {457, "hug_my_", "locations", "hug_item", Form::prefix, w457, {}, {5, Unit::seconds, Timing::after}},
    {458, "hug_", "locations", "hug_item", Form::prefix, w458, {}, {5, Unit::seconds, Timing::after}},
    {459, "study_", "combat", "study_command", Form::prefix, w459, {}, {5, Unit::seconds, Timing::after}},
    {460, "appraise_my_", "items", "appraise_command", Form::prefix, w460, {}, {2, Unit::minutes, Timing::in_handler}},
    {461, "appraise_", "items", "appraise_command", Form::prefix, w461, {}, {2, Unit::minutes, Timing::in_handler}},
    {462, "rummage_my_", "items", "look_in_container_command", Form::prefix, w462, {}, {5, Unit::seconds, Timing::after}},
    {463, "rummage_", "items", "look_in_container_command", Form::prefix, w463, {}, {5, Unit::seconds, Timing::after}},
    {464, "rum_my_", "items", "look_in_container_command", Form::prefix, w464, {}, {5, Unit::seconds, Timing::after}},
    {465, "rum_", "items", "look_in_container_command", Form::prefix, w465, {}, {5, Unit::seconds, Timing::after}},
    {466, "get_my_", "items", "get_my_function", Form::prefix, w466, {}, {6, Unit::seconds, Timing::after}},
    {467, "pick_up_", "items", "get_item_command", Form::prefix, w467, {}, {5, Unit::seconds, Timing::after}},
    {468, "get_", "items", "get_item_command", Form::prefix, w468, {}, {5, Unit::seconds, Timing::after}},
    {469, "draw_my_", "items", "draw_command", Form::prefix, w469, {}, {5, Unit::seconds, Timing::after}},
    {470, "draw_", "items", "draw_command", Form::prefix, w470, {}, {5, Unit::seconds, Timing::after}},
    {471, "sheath_my_", "items", "sheath_command", Form::prefix, w471, {}, {5, Unit::seconds, Timing::after}},
    {472, "sheath_", "items", "sheath_command", Form::prefix, w472, {}, {5, Unit::seconds, Timing::after}},
    {473, "drop_my_", "items", "drop_item_command", Form::prefix, w473, {}, {5, Unit::seconds, Timing::after}},
    {474, "drop_", "items", "drop_item_command", Form::prefix, w474, {}, {5, Unit::seconds, Timing::after}},
    {475, "holster_my_", "items", "holster_command", Form::prefix, w475, {}, {5, Unit::seconds, Timing::after}},
    {476, "holster_", "items", "holster_command", Form::prefix, w476, {}, {5, Unit::seconds, Timing::after}},
    {477, "remove_my_", "items", "remove_command", Form::prefix, w477, {}, {5, Unit::seconds, Timing::after}},
    {478, "remove_", "items", "remove_command", Form::prefix, w478, {}, {5, Unit::seconds, Timing::after}},
    {479, "rem_my_", "items", "remove_command", Form::prefix, w479, {}, {5, Unit::seconds, Timing::after}},
    {480, "rem_", "items", "remove_command", Form::prefix, w480, {}, {5, Unit::seconds, Timing::after}},
    {481, "wear_my_", "items", "wear_command", Form::prefix, w481, {}, {5, Unit::seconds, Timing::after}},
    {482, "wear_", "items", "wear_command", Form::prefix, w482, {}, {5, Unit::seconds, Timing::after}},
    {483, "sell_my_", "trade", "sell_item", Form::prefix, w483, {}, {2, Unit::minutes, Timing::after}},
    {484, "sell_", "trade", "sell_item", Form::prefix, w484, {}, {2, Unit::minutes, Timing::after}},
    {485, "wave_at_", "shell", "", Form::prefix, w485, {}, {5, Unit::seconds, Timing::after}},
    {486, "growl_at_", "shell", "", Form::prefix, w486, {}, {5, Unit::seconds, Timing::after}},
    {487, "laugh_at_", "shell", "", Form::prefix, w487, {}, {5, Unit::seconds, Timing::after}},
    {488, "smirk_at_", "shell", "", Form::prefix, w488, {}, {5, Unit::seconds, Timing::after}},
    {489, "stroke_", "shell", "", Form::prefix, w489, {}, {5, Unit::seconds, Timing::after}},
    {490, "put_my_main_in_storage_box", "items", "put_main_hand_item_in_storage_box", Form::words, w490, {}, {7, Unit::seconds, Timing::first}},
    {491, "put_my_off_in_storage_box", "items", "put_off_hand_item_in_storage_box", Form::words, w491, {}, {7, Unit::seconds, Timing::first}},
    {492, "put_main_in_storage_box", "items", "put_main_hand_item_in_storage_box", Form::words, w492, {}, {7, Unit::seconds, Timing::first}},
    {493, "put_off_in_storage_box", "items", "put_off_hand_item_in_storage_box", Form::words, w493, {}, {7, Unit::seconds, Timing::first}},
    {494, "put_my_main_in_storage_chest", "items", "put_main_hand_item_in_pine_chest", Form::words, w494, {}, {7, Unit::seconds, Timing::first}},
    {495, "put_my_off_in_storage_chest", "items", "put_off_hand_item_in_pine_chest", Form::words, w495, {}, {7, Unit::seconds, Timing::first}},
    {496, "put_main_in_storage_chest", "items", "put_main_hand_item_in_pine_chest", Form::words, w496, {}, {7, Unit::seconds, Timing::first}},
    {497, "put_off_in_storage_chest", "items", "put_off_hand_item_in_pine_chest", Form::words, w497, {}, {7, Unit::seconds, Timing::first}},
    {498, "put_my_main_in_caravan", "items", "put_main_hand_item_in_caravan", Form::words, w498, {}, {7, Unit::seconds, Timing::first}},
    {499, "put_my_off_in_caravan", "items", "put_off_hand_item_in_caravan", Form::words, w499, {}, {7, Unit::seconds, Timing::first}},
    {500, "put_main_in_caravan", "items", "put_main_hand_item_in_caravan", Form::words, w500, {}, {7, Unit::seconds, Timing::first}},
    {501, "put_off_in_caravan", "items", "put_off_hand_item_in_caravan", Form::words, w501, {}, {7, Unit::seconds, Timing::first}},
    {502, "put_my_main_in_vault", "items", "put_main_hand_item_in_bank_vault", Form::words, w502, {}, {7, Unit::seconds, Timing::first}},
    {503, "put_main_in_vault", "items", "put_main_hand_item_in_bank_vault", Form::words, w503, {}, {7, Unit::seconds, Timing::first}},
    {504, "put_my_off_in_vault", "items", "put_off_hand_item_in_bank_vault", Form::words, w504, {}, {7, Unit::seconds, Timing::first}},
    {505, "put_off_in_vault", "items", "put_off_hand_item_in_bank_vault", Form::words, w505, {}, {7, Unit::seconds, Timing::first}},
    {506, "put_my_main_in_saddlebag", "items", "put_main_hand_item_in_saddlebag", Form::words, w506, {}, {7, Unit::seconds, Timing::first}},
    {507, "put_my_off_in_saddlebag", "items", "put_off_hand_item_in_saddlebag", Form::words, w507, {}, {7, Unit::seconds, Timing::first}},
    {508, "put_main_in_saddlebag", "items", "put_main_hand_item_in_saddlebag", Form::words, w508, {}, {7, Unit::seconds, Timing::first}},
    {509, "put_off_in_saddlebag", "items", "put_off_hand_item_in_saddlebag", Form::words, w509, {}, {7, Unit::seconds, Timing::first}},
    {510, "put_my_main_in_backpack", "items", "put_main_hand_item_in_backpack", Form::words, w510, {}, {7, Unit::seconds, Timing::first}},
    {511, "put_my_off_in_backpack", "items", "put_off_hand_item_in_backpack", Form::words, w511, {}, {7, Unit::seconds, Timing::first}},
    {512, "put_main_in_backpack", "items", "put_main_hand_item_in_backpack", Form::words, w512, {}, {7, Unit::seconds, Timing::first}},
    {513, "put_off_in_backpack", "items", "put_off_hand_item_in_backpack", Form::words, w513, {}, {7, Unit::seconds, Timing::first}},
    {514, "put_my_main_in_my_backpack", "items", "put_main_hand_item_in_backpack", Form::words, w514, {}, {7, Unit::seconds, Timing::first}},
    {515, "put_my_off_in_my_backpack", "items", "put_off_hand_item_in_backpack", Form::words, w515, {}, {7, Unit::seconds, Timing::first}},
    {516, "put_main_in_my_backpack", "items", "put_main_hand_item_in_backpack", Form::words, w516, {}, {7, Unit::seconds, Timing::first}},
    {517, "put_off_in_my_backpack", "items", "put_off_hand_item_in_backpack", Form::words, w517, {}, {7, Unit::seconds, Timing::first}},
    {518, "put_my_main_in_small_pouch", "items", "put_main_hand_item_in_small_pouch", Form::words, w518, {}, {7, Unit::seconds, Timing::first}},
    {519, "put_my_off_in_small_pouch", "items", "put_off_hand_item_in_small_pouch", Form::words, w519, {}, {7, Unit::seconds, Timing::first}},
    {520, "put_main_in_small_pouch", "items", "put_main_hand_item_in_small_pouch", Form::words, w520, {}, {7, Unit::seconds, Timing::first}},
    {521, "put_off_in_small_pouch", "items", "put_off_hand_item_in_small_pouch", Form::words, w521, {}, {7, Unit::seconds, Timing::first}},
    {522, "put_my_main_in_my_small_pouch", "items", "put_main_hand_item_in_small_pouch", Form::words, w522, {}, {7, Unit::seconds, Timing::first}},
    {523, "put_my_off_in_my_small_pouch", "items", "put_off_hand_item_in_small_pouch", Form::words, w523, {}, {7, Unit::seconds, Timing::first}},
    {524, "put_main_in_my_small_pouch", "items", "put_main_hand_item_in_small_pouch", Form::words, w524, {}, {7, Unit::seconds, Timing::first}},
    {525, "put_off_in_my_small_pouch", "items", "put_off_hand_item_in_small_pouch", Form::words, w525, {}, {7, Unit::seconds, Timing::first}},
    {526, "put_my_main_in_large_pouch", "items", "put_main_hand_item_in_large_pouch", Form::words, w526, {}, {7, Unit::seconds, Timing::first}},
    {527, "put_my_off_in_large_pouch", "items", "put_off_hand_item_in_large_pouch", Form::words, w527, {}, {7, Unit::seconds, Timing::first}},
    {528, "put_main_in_large_pouch", "items", "put_main_hand_item_in_large_pouch", Form::words, w528, {}, {7, Unit::seconds, Timing::first}},
    {529, "put_off_in_large_pouch", "items", "put_off_hand_item_in_large_pouch", Form::words, w529, {}, {7, Unit::seconds, Timing::first}},
    {530, "put_my_main_in_my_large_pouch", "items", "put_main_hand_item_in_large_pouch", Form::words, w530, {}, {7, Unit::seconds, Timing::first}},
    {531, "put_my_off_in_my_large_pouch", "items", "put_off_hand_item_in_large_pouch", Form::words, w531, {}, {7, Unit::seconds, Timing::first}},
    {532, "put_main_in_my_large_pouch", "items", "put_main_hand_item_in_large_pouch", Form::words, w532, {}, {7, Unit::seconds, Timing::first}},
    {533, "put_off_in_my_large_pouch", "items", "put_off_hand_item_in_large_pouch", Form::words, w533, {}, {7, Unit::seconds, Timing::first}},
    {534, "stow", "shell", "", Form::words, w534, {}, {}},
    {535, "stow_help", "items", "stow_help", Form::words, w535, {}, {}},
    {536, "stow_select", "items", "stow_select", Form::words, w536, {}, {2, Unit::seconds, Timing::after}},
    {537, "stow_", "items", "stow_item", Form::prefix, w537, {}, {12, Unit::seconds, Timing::after}},
    {538, "repair_main_hand", "items", "repair_command", Form::words, w538, {}, {10, Unit::seconds, Timing::first}},
    {539, "repair_off_hand", "items", "repair_command", Form::words, w539, {}, {10, Unit::seconds, Timing::first}},
    {540, "store_", "items", "store_item", Form::prefix, w540, {}, {12, Unit::seconds, Timing::after}},
    {541, "slip_", "items", "slip_item", Form::prefix, w541, {}, {12, Unit::seconds, Timing::after}},
    {542, "steal_target", "crime", "steal_target_command", Form::words, w542, {}, {25, Unit::seconds, Timing::after}},
    {543, "steal_", "crime", "steal_help", Form::prefix, w543, {}, {5, Unit::seconds, Timing::after}, &WorldState::initiator_type_name},
    {544, "stalk_", "crime", "stalk_monster_command", Form::prefix, w544, {}, {5, Unit::seconds, Timing::after}, &WorldState::stalk_target_name},
    {545, "sneak_forward", "crime", "sneak_forward_command", Form::words, w545, {}, {}},
    {546, "stop_stalk", "crime", "stop_stalk_command", Form::words, w546, {}, {}},
    {547, "climb_", "crime", "burglary_climb_command", Form::prefix, w547, {}, {30, Unit::seconds, Timing::after}},
    {548, "pick_", "crime", "pick_entry_command", Form::prefix, w548, {}, {30, Unit::seconds, Timing::after}},
};

// Runs at compile time through the assertion below, so a wrong position stops the build and costs
// nothing at run time. It compares positions only. It does not check that row N uses wN, that ids
// differ or that a handler name exists, so those remain for whoever edits the table.
constexpr bool positions_run_in_order() {
  // Index i counts from 0 and positions from 1, so rows[0] must hold 1 and rows[547] must hold
  // 548. If rows 449 and 453 changed places with their numbers kept, i = 448 would find 453 where
  // 449 is due and the result would be false. The cast turns the unsigned size into an int, so the
  // comparison with i does not mix signed and unsigned values.
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i)
    if (rows[i].position != i + 1) return false;
  // Getting here means that each position equals its index plus one, which also rules out
  // duplicates and gaps among the numbers.
  return true;
}
// Ties the number of rows to the constant that is declared elsewhere. The order check cannot
// replace this one: if the last row were deleted, the remaining positions would still run from 1
// without a gap, and only the count would show the loss. Adding or removing a command means
// changing command_chain_length too.
static_assert(std::size(rows) == command_chain_length);
// With the count fixed by the assertion above, this makes a position usable as a lookup: position
// p is at index p - 1. Inserting a row without renumbering those after it fails here.
static_assert(positions_run_in_order());

}  // namespace

// The rows have internal linkage, so this function is how other source files reach them. It
// returns a view and copies nothing; the array has static storage, so the span stays valid for the
// whole run and callers need not keep a copy. The elements are const, and their order is the order
// of positions, which a caller that depends on the more specific rows coming first must keep.
std::span<const CommandEntry> command_table() { return rows; }
