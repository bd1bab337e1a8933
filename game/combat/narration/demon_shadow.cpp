// The narration of shadow spells against the demons: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

// Supplies the text for a shadow spell cast at a demon, a creature of that same element, so the
// hits are told as pleasure or boredom and not as wounds. In each row the first five cells leave
// the demon amused and on its feet, and the sixth alone has it fall. The rows reach the rest of
// the program through demon_shadow, which pairs them with the shadow attack and the demon family.
// Every cell opens with a comma, since it follows on from words supplied elsewhere, and the fifth
// and sixth cells are a single line in every row.
constexpr std::array<Variant, 8> cells{{
    {{
        {", tendrils of shadow lash the demon, it barely flinches, grinning as darkness caresses its skin.\n"},
        {", your shadow spell washes over it, the demon inhales deeply, savoring the taste of its own element.\n"},
        {", darkness coils around its wounds, they close slightly, the demon chuckling at your futile effort.\n"},
        {", shadow tendrils scratch its obsidian hide, leaving only faint, glowing lines that fade instantly.\n"
         "It yawns mockingly.\n"},
        {", void essence grazes its face, it licks the darkness from its lips and smirks.\n"},
        {", the demon bathes in your shadow one last time, then collapses laughing into a cloud of harmless smoke!\n"},
    }},
    {{
        {", your shadow spell tickles its wings, it shivers, delighted.\n"
         "It purrs contentedly.\n"},
        {", darkness strokes its horns, it sneezes smoke and grins.\n"},
        {", darkness coils around its wounds, they close as it chuckles.\n"
         "It purrs contentedly.\n"},
        {", your darkness barely singes its tail, it shrugs.\n"},
        {", void essence grazes its face, it blows the shadow back.\n"},
        {", the demon exhales your shadow magic like smoke, then falls!\n"},
    }},
    {{
        {", your darkness washes over it, it yawns, utterly unimpressed.\n"},
        {", your spell caresses its wings, it licks the darkness up.\n"
         "It yawns mockingly.\n"},
        {", shadow tendrils scratch its hide, the faint lines fade.\n"},
        {", a shadow blade nicks it, the cut closes before it bleeds.\n"},
        {", a final shadow wisp tickles its nose, it kisses the dark.\n"},
        {", the demon absorbs your spell completely, and falls laughing!\n"},
    }},
    {{
        {", shadow magic swirls around it, it barely flinches, grinning.\n"
         "It smirks at you.\n"},
        {", your shadow spell washes over it, it savors its own element.\n"},
        {", darkness coils around its wounds, the scratches close.\n"
         "It smirks at you.\n"},
        {", your darkness barely singes its tail, it stretches lazily.\n"},
        {", void essence grazes its face, it barely blinks.\n"},
        {", the demon drinks your shadow, then falls with a lazy smile!\n"},
    }},
    {{
        {", darkness coils harmlessly around its horns, it purrs.\n"},
        {", darkness strokes its horns, it sneezes smoke and grins.\n"
         "It purrs contentedly.\n"},
        {", shadow tendrils scratch its hide, it chuckles at the effort.\n"},
        {", shadow barely singes its tail, it flicks it idly.\n"},
        {", a final shadow wisp tickles its nose, it sneezes and grins.\n"},
        {", the demon absorbs your spell, then slumps down with a smirk!\n"},
    }},
    {{
        {", your shadow spell washes over it, it looks unimpressed.\n"
         "It yawns mockingly.\n"},
        {", your spell caresses its wings, it licks the darkness up.\n"},
        {", darkness coils around its wounds, the lines fade away.\n"
         "It yawns mockingly.\n"},
        {", your darkness barely singes its tail, the mark fades fast.\n"},
        {", void essence grazes its face, it sneezes black smoke.\n"},
        {", the demon drinks your shadow, then falls with a sigh!\n"},
    }},
    {{
        {", shadows wrap around its body, it barely flinches, grinning.\n"},
        {", your shadow spell washes over it, it savors its own element.\n"
         "It smirks at you.\n"},
        {", shadow tendrils scratch its hide, the marks close at once.\n"},
        {", shadow tendrils scratch its hide, it stretches in the gloom.\n"},
        {", a final shadow wisp tickles its nose, it blows it back.\n"},
        {", the demon absorbs your spell completely, and falls, sighing!\n"},
    }},
    {{
        {", your shadow magic swirls around it, it sighs with pleasure.\n"
         "It purrs contentedly.\n"},
        {", darkness strokes its horns, it licks its lips.\n"},
        {", shadow tendrils scratch its hide, it chuckles at the effort.\n"
         "It smirks at you.\n"},
        {", your darkness barely singes its tail, it ignores you.\n"},
        {", void essence grazes its face, it kisses the dark and smirks.\n"},
        {", the demon drinks your shadow, then collapses into smoke!\n"},
    }},
}};

}  // namespace

// Several cells share a first line and differ only in whether a second one follows. cells[1][1]
// and cells[4][1] both have the demon sneeze smoke and grin, but only the latter goes on to purr;
// cells[2][1] and cells[5][1] differ in the same way by a mocking yawn. They are separate strings,
// so a change to one does not carry over to its near twin, and merging them into one constant
// would drop or add a line. extern makes the table visible to other source files, while the array
// itself keeps internal linkage.
extern constexpr NarrationTable demon_shadow{"magic_attack_shadow_messages_demons", Attack::shadow,
                                             record_of(CreatureFamily::demon), VariantStore::hit_message_variant,
                                             cells};
// The condition must be a constant expression, which works because the table itself is constexpr.
// A false result from catalogued is therefore a compile error at this line, and no check is left
// to run in the game.
static_assert(catalogued(demon_shadow));
