// The jewellery kinds table and the three family setters.
#include <array>
#include <string>

#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/wearables_catalogue.h"

namespace {

// Fills the jewellery pool with its starting texts from one constant table, then goes on to the
// clothes. A row describes a kind, and its position in the table fixes which pool slots its
// instances take: row k owns the wearables_per_kind slots that begin at k * wearables_per_kind.
// The three public setters each pass one family to the shared loop, which skips rows of other
// families but keeps counting them, so the setters write separate slots and may run in any order.
// Moving a row therefore moves its instances in the pool, while their ids stay the same because
// they come from the name.
constexpr std::array<JewelleryKindRow, jewellery_kind_count> jewellery_rows{{
    {JewelleryFamily::earrings, "silver leaf earrings", "Delicate silver earrings shaped like autumn leaves.\n",
     "You tap the silver leaf earrings, they jingle softly.\n",
     "You hug the silver leaf earrings; they tangle gently.\n",
     "delicate silver leaf earrings that shimmer softly in the light"},
    {JewelleryFamily::earrings, "golden leaf earrings", "Ornate golden earrings shaped like oak leaves.\n",
     "You tap the golden leaf earrings, they shimmer in the light.\n",
     "You hug the golden leaf earrings; they feel warm to the touch.\n",
     "ornate golden leaf earrings shaped like oak leaves"},
    {JewelleryFamily::earrings, "small silver hoop earrings", "Simple silver hoop earrings, elegant and understated.\n",
     "You tap the silver hoops, they swing gently.\n", "You hug the silver hoops; they sway softly.\n",
     "simple silver hoop earrings, elegant and understated"},
    {JewelleryFamily::earrings, "small golden hoop earrings",
     "Small golden hoop earrings that catch the light beautifully.\n",
     "You tap the golden hoops, they sway back and forth.\n", "You hug the golden hoops; they gleam brightly.\n",
     "small golden hoop earrings that catch the light beautifully"},
    {JewelleryFamily::earrings, "small silver stud earrings", "Tiny silver stud earrings, practical and pretty.\n",
     "You tap the silver studs carefully.\n", "You hug the silver studs; they are cool and small.\n",
     "tiny silver stud earrings, practical and pretty"},
    {JewelleryFamily::earrings, "small golden stud earrings",
     "Small golden stud earrings that glint with a warm glow.\n", "You tap the golden studs gently.\n",
     "You hug the golden studs; they feel smooth.\n", "small golden stud earrings that glint with a warm glow"},
    {JewelleryFamily::earrings, "ivory tooth earrings",
     "Polished ivory teeth hung on silver wire, tribal and fierce.\n",
     "You tap the ivory teeth, they clack together.\n", "You hug the ivory tooth earrings; they rattle faintly.\n",
     "polished ivory tooth earrings hung on silver wire, tribal and fierce"},
    {JewelleryFamily::earrings, "bone hoop earrings", "Smooth bone hoops carved with intricate patterns.\n",
     "You tap the bone hoops, they feel surprisingly smooth.\n",
     "You hug the bone hoops; they are lightweight and oddly warm.\n",
     "smooth bone hoop earrings carved with intricate patterns"},
    {JewelleryFamily::earrings, "gem stud earrings", "Brilliant gemstone studs that sparkle with inner fire.\n",
     "You tap the gem studs, they gleam magnificently.\n", "You hug the gem studs; they hum with quiet brilliance.\n",
     "brilliant gemstone stud earrings that sparkle with inner fire"},
    {JewelleryFamily::necklace, "silver leaf necklace", "A silver chain adorned with delicate leaf-shaped pendants.\n",
     "You tap the silver leaves, they tinkle softly.\n",
     "You hug the silver leaf necklace; it lies cool against the skin.\n",
     "a silver chain adorned with delicate leaf-shaped pendants"},
    {JewelleryFamily::necklace, "golden leaf necklace", "A golden chain with beautifully crafted leaf pendants.\n",
     "You tap the golden leaves, they shine brilliantly.\n", "You hug the golden leaf necklace; it warms slightly.\n",
     "a golden chain with beautifully crafted leaf pendants"},
    {JewelleryFamily::necklace, "thin silver necklace", "A thin silver chain, simple yet elegant.\n",
     "You tap the silver chain gently.\n", "You hug the thin silver necklace; it is light and delicate.\n",
     "a thin silver chain, simple yet elegant"},
    {JewelleryFamily::necklace, "thin golden necklace", "A delicate golden chain that glimmers softly.\n",
     "You tap the golden chain, it feels smooth.\n", "You hug the thin golden necklace; it catches the light.\n",
     "a delicate golden chain that glimmers softly"},
    {JewelleryFamily::necklace, "ivory tooth necklace", "A leather cord strung with polished ivory teeth.\n",
     "You tap the ivory teeth, they clatter together.\n", "You hug the ivory tooth necklace; it is rustic and raw.\n",
     "a leather cord strung with polished ivory teeth"},
    {JewelleryFamily::necklace, "gem pendant necklace", "A stunning necklace with a large gemstone pendant.\n",
     "You tap the gemstone pendant, it sparkles magnificently.\n",
     "You hug the gem pendant necklace; the gem vibrates faintly.\n",
     "a stunning necklace with a large gemstone pendant"},
    {JewelleryFamily::ring, "plain silver ring", "A simple silver band, polished to a shine.\n",
     "You tap the silver ring gently.\n", "You hug the silver ring; it is cool and smooth.\n",
     "a simple silver band, polished to a shine"},
    {JewelleryFamily::ring, "plain golden ring", "A simple golden band that gleams warmly.\n",
     "You tap the golden ring, it feels smooth.\n", "You hug the golden ring; it warms slightly.\n",
     "a simple golden band that gleams warmly"},
    {JewelleryFamily::ring, "silver amethyst solitaire ring", "A silver ring set with a deep purple amethyst.\n",
     "You tap the amethyst, it gleams with violet light.\n",
     "You hug the amethyst solitaire ring; the stone feels cool and deep.\n",
     "a silver ring set with a deep purple amethyst"},
    {JewelleryFamily::ring, "silver sapphire solitaire ring", "A silver ring adorned with a brilliant blue sapphire.\n",
     "You tap the sapphire, it shimmers like the ocean.\n", "You hug the sapphire ring; it radiates calm.\n",
     "a silver ring adorned with a brilliant blue sapphire"},
    {JewelleryFamily::ring, "silver emerald solitaire ring", "A silver ring featuring a vibrant green emerald.\n",
     "You tap the emerald, it glows with verdant light.\n", "You hug the emerald ring; it hums with growth.\n",
     "a silver ring featuring a vibrant green emerald"},
    {JewelleryFamily::ring, "silver ruby solitaire ring", "A silver ring with a fiery red ruby set in it.\n",
     "You tap the ruby, it burns with crimson fire.\n", "You hug the ruby ring; warmth pulses from the gem.\n",
     "a silver ring with a fiery red ruby set in it"},
    {JewelleryFamily::ring, "silver diamond solitaire ring", "A silver ring crowned with a dazzling diamond.\n",
     "You tap the diamond, it sparkles brilliantly.\n", "You hug the diamond ring; light fractures within it.\n",
     "a silver ring crowned with a dazzling diamond"},
    {JewelleryFamily::ring, "plain iron ring", "A crude iron ring, sturdy but plain.\n",
     "You tap the iron ring, it feels heavy.\n", "You hug the iron ring; it is cold and solid.\n",
     "a crude iron ring, sturdy but plain"},
    {JewelleryFamily::ring, "simple wooden ring", "A simple ring carved from dark wood.\n",
     "You tap the wooden ring gently.\n", "You hug the wooden ring; it smells faintly of sap.\n",
     "a simple ring carved from dark wood"},
    {JewelleryFamily::ring, "silver topaz solitaire ring", "A silver ring set with a golden topaz gemstone.\n",
     "You tap the topaz, it glows with warm amber light.\n", "You hug the topaz ring; it gives a gentle warmth.\n",
     "a silver ring set with a golden topaz gemstone"},
    {JewelleryFamily::ring, "gold amethyst solitaire ring", "A gold ring set with a stunning purple amethyst.\n",
     "You tap the amethyst, it shimmers with royal purple.\n",
     "You hug the amethyst solitaire ring; it feels noble and deep.\n",
     "a gold ring set with a stunning purple amethyst"},
    {JewelleryFamily::ring, "gold sapphire solitaire ring", "A gold ring adorned with a magnificent blue sapphire.\n",
     "You tap the sapphire, it gleams like deep water.\n", "You hug the sapphire ring; its blue depth is arresting.\n",
     "a gold ring adorned with a magnificent blue sapphire"},
    {JewelleryFamily::ring, "gold emerald solitaire ring", "A gold ring featuring a brilliant green emerald.\n",
     "You tap the emerald, it radiates green fire.\n", "You hug the emerald ring; it feels alive.\n",
     "a gold ring featuring a brilliant green emerald"},
    {JewelleryFamily::ring, "gold ruby solitaire ring", "A gold ring with a magnificent blood-red ruby.\n",
     "You tap the ruby, it burns with intense crimson light.\n", "You hug the ruby ring; a pulse of heat is felt.\n",
     "a gold ring with a magnificent blood-red ruby"},
    {JewelleryFamily::ring, "gold diamond solitaire ring", "A gold ring with an exquisite diamond centerpiece.\n",
     "You tap the diamond, it dazzles with pure white light.\n", "You hug the diamond ring; it flashes like a star.\n",
     "a gold ring with an exquisite diamond centerpiece"},
    {JewelleryFamily::ring, "gold topaz solitaire ring", "A gold ring crowned with a radiant topaz gemstone.\n",
     "You tap the topaz, it shimmers with golden warmth.\n", "You hug the topaz ring; it hums pleasantly.\n",
     "a gold ring crowned with a radiant topaz gemstone"},
}};
// Ties the table to the pool at compile time. The last index written is (rows - 1) *
// wearables_per_kind + wearables_per_kind - 1, which is the pool's last slot only while this
// equality holds. Adding a kind thus means raising jewellery_kind_count and the pool size together
// with the new row.
static_assert(jewellery_rows.size() * wearables_per_kind == std::tuple_size_v<JewelleryPool>);

// Walks the whole table and writes only the rows of the given family. Only the name, id,
// description, tap, hug and worn texts are set; other fields of the records keep what they held,
// so a repeated call restores the texts and nothing else.
void init_family(JewelleryFamily family) {
  // k counts all rows, not just those of the family, because it is also the base of the pool
  // index. Counting matches instead would make necklaces and rings land on the slots of the
  // earrings.
  for (std::size_t k = 0; k < jewellery_rows.size(); ++k) {
    const JewelleryKindRow& row = jewellery_rows[k];
    // Rows of a family need not stand together for this to work, since each row is tested by
    // itself and its slots depend on its position alone.
    if (row.family != family) continue;
    // l is both the offset inside the kind's block and the letter of the id: l = 0 gives "plain
    // iron ring 1a" and l = 1 gives "plain iron ring 1b".
    for (int l = 0; l < wearables_per_kind; ++l) {
      // The silver leaf necklace is row 9, after nine kinds of earrings, so its first instance
      // lies at 9 * wearables_per_kind and its block ends just before the golden leaf necklace at
      // 10 * wearables_per_kind.
      JewelleryRecord& j = jewellery[k * wearables_per_kind + l];
      // The id is built from the row's name, so renaming a kind changes its ids too. The room
      // listing splits that id back into kind and letter, and its tests would then have to look
      // for the new name.
      write_kind_texts(j, row, l);
      // The shared helper does not write the worn text, as it handles only the fields that
      // catalogue kinds have in common. The explicit std::string is needed because a string_view
      // does not convert to a string by itself, and it gives the record its own copy.
      j.worn_text = std::string(row.worn_text);
    }
  }
}

}  // namespace

// Covers rows 0 to 8, so it writes the slots from 0 up to, but not including, 9 *
// wearables_per_kind.
void init_earrings() { init_family(JewelleryFamily::earrings); }
// Covers rows 9 to 14, six kinds, whose slots follow directly on those of the earrings.
void init_necklaces() { init_family(JewelleryFamily::necklace); }
// Covers rows 15 to 30, with the iron and wooden rings standing between the silver ones; the first
// ring slot is 15 * wearables_per_kind.
void init_rings() { init_family(JewelleryFamily::ring); }

// Sets up all three jewellery families and then the clothes, so a caller that runs this has no
// need to call the clothes setter as well. The family calls do not depend on each other, as none
// reads what another wrote.
void init_jewellery_catalogue() {
  init_earrings();
  init_necklaces();
  init_rings();
  init_clothes_catalogue();
}
