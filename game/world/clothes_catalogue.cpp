// The clothes kinds table and its setter; a garment's worn text is its description as a phrase.
#include <array>
#include <cctype>
#include <string>

#include "world/item_pools.h"
#include "world/kind_instances.h"
#include "world/wearables_catalogue.h"

namespace {

// Fills the pool of clothes records from a constant table with one row per kind of garment: a
// name, the word for where it is worn, and the description, tap and hug texts.
// init_clothes_catalogue walks the rows in order and turns each into a block of wearables_per_kind
// neighbouring records, so a row's position in the table fixes where its garments sit in the pool.
// For each copy it hands the row to write_kind_texts, then has phrase_of derive the worn text from
// the row's description. The table never changes; the state written here is the shared clothes
// pool.
constexpr std::array<ClothesKindRow, clothes_kind_count> clothes_rows{{
    {"brown leather vest", "top", "A sturdy brown leather vest with brass buckles.\n",
     "You tap the leather vest, it feels durable.\n",
     "You hug the leather vest; it smells faintly of leather and oil.\n"},
    {"brown leather jacket", "top", "A practical brown leather jacket with deep pockets.\n",
     "You tap the leather jacket, it creaks softly.\n",
     "You hug the brown leather jacket; it smells of leather and the road.\n"},
    {"black leather vest", "top", "A sleek black leather vest with silver fastenings.\n",
     "You tap the leather vest, it feels durable.\n",
     "You hug the black leather vest; it smells faintly of leather and oil.\n"},
    {"black leather jacket", "top", "A stylish black leather jacket with metal studs.\n",
     "You tap the leather jacket, it creaks softly.\n",
     "You hug the black leather jacket; it smells of leather and the road.\n"},
    {"white cotton shirt", "top", "A clean white cotton shirt, simple and comfortable.\n",
     "You tap the cotton shirt, it feels soft.\n", "You hug the white cotton shirt; it is soft and light.\n"},
    {"blue cotton shirt", "top", "A light blue cotton shirt, well-made and practical.\n",
     "You tap the cotton shirt, it feels soft.\n", "You hug the blue cotton shirt; it is soft and light.\n"},
    {"yellow cotton shirt", "top", "A bright yellow cotton shirt that stands out.\n",
     "You tap the cotton shirt, it feels soft.\n", "You hug the yellow cotton shirt; it is soft and light.\n"},
    {"black cotton shirt", "top", "A plain black cotton shirt, practical and unassuming.\n",
     "You tap the cotton shirt, it feels soft.\n", "You hug the black cotton shirt; it is soft and light.\n"},
    {"brown leather skirt", "legs", "A knee-length brown leather skirt with decorative stitching.\n",
     "You tap the skirt, it sways gently.\n", "You hug the brown leather skirt; it rustles softly.\n"},
    {"brown leather trousers", "legs", "Durable brown leather trousers suitable for travel.\n",
     "You tap the trousers, the fabric feels sturdy.\n", "You hug the brown leather trousers; they feel well made.\n"},
    {"black leather skirt", "legs", "A sleek black leather skirt with silver buckles.\n",
     "You tap the skirt, it sways gently.\n", "You hug the black leather skirt; it rustles softly.\n"},
    {"black leather trousers", "legs", "Fitted black leather trousers with reinforced knees.\n",
     "You tap the trousers, the fabric feels sturdy.\n", "You hug the black leather trousers; they feel well made.\n"},
    {"blue cotton skirt", "legs", "A flowing blue cotton skirt with embroidered trim.\n",
     "You tap the skirt, it sways gently.\n", "You hug the blue cotton skirt; it rustles softly.\n"},
    {"blue cotton trousers", "legs", "Comfortable blue cotton trousers with drawstring waist.\n",
     "You tap the trousers, the fabric feels sturdy.\n", "You hug the blue cotton trousers; they feel well made.\n"},
    {"black cotton skirt", "legs", "A simple black cotton skirt, practical and versatile.\n",
     "You tap the skirt, it sways gently.\n", "You hug the black cotton skirt; it rustles softly.\n"},
    {"black cotton trousers", "legs", "Clean black cotton trousers, simple and elegant.\n",
     "You tap the trousers, the fabric feels sturdy.\n", "You hug the black cotton trousers; they feel well made.\n"},
    {"white cotton skirt", "legs", "A pristine white cotton skirt with lace details.\n",
     "You tap the skirt, it sways gently.\n", "You hug the white cotton skirt; it rustles softly.\n"},
    {"white cotton trousers", "legs", "Clean white cotton trousers, simple and elegant.\n",
     "You tap the trousers, the fabric feels sturdy.\n", "You hug the white cotton trousers; they feel well made.\n"},
    {"brown leather thigh pouch", "thighs", "A small brown leather pouch that straps to your thigh.\n",
     "You tap the thigh pouch, it feels empty.\n", "You hug the brown leather thigh pouch; it is small and supple.\n"},
    {"black leather thigh pouch", "thighs", "A sleek black leather pouch that straps to your thigh.\n",
     "You tap the thigh pouch, it feels empty.\n", "You hug the black leather thigh pouch; it is small and supple.\n"},
    {"brown leather boots", "feet", "Practical brown leather boots suitable for travel.\n",
     "You tap the boots, they feel sturdy.\n", "You hug the brown leather boots; they smell of the road.\n"},
    {"black leather boots", "feet", "Well-made black leather boots with reinforced soles.\n",
     "You tap the boots, they feel sturdy.\n", "You hug the black leather boots; they smell of the road.\n"},
    {"fur-lined brown boots", "feet", "Warm brown leather boots lined with soft fur.\n",
     "You tap the boots, they feel warm and comfortable.\n",
     "You hug the fur-lined brown boots; the lining is plush.\n"},
    {"fur-lined black boots", "feet", "Warm black leather boots with plush fur lining.\n",
     "You tap the boots, they feel warm and comfortable.\n",
     "You hug the fur-lined black boots; the lining is plush.\n"},
    {"sleek black leather boots", "feet", "Stylish sleek black leather boots polished to a shine.\n",
     "You tap the boots, they feel sturdy.\n", "You hug the sleek black leather boots; they smell of the road.\n"},
    {"sleek brown leather boots", "feet", "Elegant brown leather boots with a polished finish.\n",
     "You tap the boots, they feel sturdy.\n", "You hug the sleek brown leather boots; they smell of the road.\n"},
    {"steel sollerets", "feet", "Heavy steel armoured boots designed for combat.\n",
     "You tap the steel sollerets, they clang loudly.\n", "You hug the steel sollerets; they are cold and solid.\n"},
    {"blackened steel sollerets", "feet", "Dark steel armoured boots treated with a black finish.\n",
     "You tap the blackened sollerets, they clang dully.\n",
     "You hug the blackened steel sollerets; they are cold and heavy.\n"},
    {"tattered robes", "body", "Old worn robes that have seen better days.\n",
     "You tap the tattered robes, dust falls off.\n", "You hug the tattered robes; they are threadbare.\n"},
    {"tattered hooded robes", "body", "Worn hooded robes with frayed edges and holes.\n",
     "You tap the hooded robes, they ripple softly.\n",
     "You hug the tattered hooded robes; the hood falls over your face.\n"},
    {"bloodied black robes", "body", "Black robes stained with old dried blood.\n",
     "You tap the bloodied robes uneasily.\n", "You hug the bloodied black robes; the stains are unsettling.\n"},
    {"bloodied white robes", "body", "Once-white robes now marred with blood stains.\n",
     "You tap the bloodied robes uneasily.\n", "You hug the bloodied white robes; the stains are unsettling.\n"},
    {"white robes", "body", "Clean white robes that flow gracefully.\n", "You tap the robes, they ripple softly.\n",
     "You hug the white robes; they are soft and warm.\n"},
    {"black robes", "body", "Dark black robes that seem to absorb light.\n", "You tap the robes, they ripple softly.\n",
     "You hug the black robes; they are soft and warm.\n"},
    {"blue robes", "body", "Flowing blue robes like the color of the sky.\n",
     "You tap the robes, they ripple softly.\n", "You hug the blue robes; they are soft and warm.\n"},
    {"red robes", "body", "Vibrant red robes that command attention.\n", "You tap the robes, they ripple softly.\n",
     "You hug the red robes; they are soft and warm.\n"},
    {"brown robes", "body", "Simple brown robes, practical and earthy.\n", "You tap the robes, they ripple softly.\n",
     "You hug the brown robes; they are soft and warm.\n"},
    {"green robes", "body", "Forest green robes that blend with nature.\n", "You tap the robes, they ripple softly.\n",
     "You hug the green robes; they are soft and warm.\n"},
    {"purple robes", "body", "Regal purple robes fit for nobility.\n", "You tap the robes, they ripple softly.\n",
     "You hug the purple robes; they are soft and warm.\n"},
    {"grey robes", "body", "Neutral grey robes, neither light nor dark.\n", "You tap the robes, they ripple softly.\n",
     "You hug the grey robes; they are soft and warm.\n"},
    {"yellow robes", "body", "Bright yellow robes that shine like the sun.\n",
     "You tap the robes, they ripple softly.\n", "You hug the yellow robes; they are soft and warm.\n"},
    {"hooded black robes", "body", "Black robes with a deep hood that conceals the face.\n",
     "You tap the hooded robes, they ripple softly.\n",
     "You hug the hooded black robes; the hood falls over your face.\n"},
    {"hooded white robes", "body", "White robes with a hood lined with silver thread.\n",
     "You tap the hooded robes, they feel holy.\n", "You hug the hooded white robes; the lining is cool.\n"},
    {"hooded blue robes", "body", "Blue robes with a practical hood for weather protection.\n",
     "You tap the hooded robes, they ripple softly.\n",
     "You hug the hooded blue robes; the hood falls over your face.\n"},
    {"hooded red robes", "body", "Red robes with a dramatic hood trimmed in gold.\n",
     "You tap the hooded robes, they ripple softly.\n",
     "You hug the hooded red robes; the hood falls over your face.\n"},
    {"hooded grey robes", "body", "Grey robes with a weathered hood, well-traveled.\n",
     "You tap the hooded robes, they ripple softly.\n",
     "You hug the hooded grey robes; the hood falls over your face.\n"},
}};
// The last index the loop below writes is clothes_rows.size() * wearables_per_kind - 1, so the
// pool has room for each copy and exactly one record more, which the loop leaves alone. A new kind
// therefore needs wearables_per_kind more records in the pool, and the build stops until both
// sizes agree. Sizes are compared, not contents: the table's length comes from clothes_kind_count,
// so a count and a pool raised together without a new row would pass here and leave a blank row at
// the end of the table.
static_assert(clothes_rows.size() * wearables_per_kind + 1 == std::tuple_size_v<ClothesPool>);

// "A sturdy vest.\n" becomes "a sturdy vest".
std::string phrase_of(std::string_view description) {
  // Takes a copy, because the steps below shorten and change the text in place while the view
  // looks into the constant table.
  std::string text(description);
  // Cuts two characters, the full stop and the newline, and does so just when both stand at the
  // end in that order. A text ending in a bare newline or a bare full stop is kept whole, so a new
  // row needs the full ending for its worn text to come out as a phrase. Punctuation further in
  // stays: the white cotton shirt keeps the comma in "a clean white cotton shirt, simple and
  // comfortable".
  if (text.ends_with(".\n")) text.resize(text.size() - 2);
  // The empty check matters when the description held nothing but the ending cut above, as there
  // is then no first letter to change. The cast to unsigned char is needed because std::tolower is
  // undefined for negative values other than EOF, and a plain char can be negative. Just the first
  // letter changes, so a description that opened with a proper name would lose its capital.
  if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace

// Works from the constant table alone, so a second run gives the same worn texts again, whatever
// the records held in between. The one record past the last block keeps what it had.
void init_clothes_catalogue() {
  for (std::size_t k = 0; k < clothes_rows.size(); ++k) {
    const ClothesKindRow& row = clothes_rows[k];
    for (int l = 0; l < wearables_per_kind; ++l) {
      // Copies of one kind lie side by side: row k owns the records from k * wearables_per_kind up
      // to, but not including, (k + 1) * wearables_per_kind, and l picks the copy among them. The
      // brown leather boots are row 20, counting from 0, so their first copy is at 20 *
      // wearables_per_kind. Moving a row, or adding one in the middle, shifts the garments of the
      // later kinds to other places in the pool. It has to be a reference, since writes to a
      // copied record would be lost.
      ClothesRecord& c = clothes[k * wearables_per_kind + l];
      // The copies of a kind share one row, so l, from 0 to wearables_per_kind - 1, is the one
      // thing passed here that tells them apart.
      write_kind_texts(c, row, l);
      // Set after write_kind_texts so that this value is the one that stands. The worn text has no
      // column of its own, so an edit to a row's description changes it too. For the first row it
      // comes out as "a sturdy brown leather vest with brass buckles".
      c.worn_text = phrase_of(row.description);
    }
  }
}
