// The narration of shadow spells against the demons: 8 variants by the six health bands.
#include "combat/narration/catalogue.h"
#include "combat/narration/narration_tables.h"

namespace {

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
        {", your shadow spell tickles its wings, it purrs as the darkness strokes its skin.\n"
         "It purrs contentedly.\n"},
        {", darkness strokes its horns, it sneezes a puff of black smoke and grins.\n"},
        {", darkness coils around its wounds, it chuckles at your futile effort.\n"
         "It purrs contentedly.\n"},
        {", your darkness barely singes its tail, it rolls its shoulders as if enjoying a massage.\n"},
        {", void essence grazes its face, it blows your shadow back at you.\n"},
        {", the demon exhales your shadow magic like smoke, then falls with a contented sigh!\n"},
    }},
    {{
        {", your darkness washes over it, it yawns, utterly unimpressed.\n"},
        {", your spell caresses its wings, it licks the darkness from its claws.\n"
         "It yawns mockingly.\n"},
        {", shadow tendrils scratch its hide, faint lines fade from its hide.\n"},
        {", shadow tendrils scratch its obsidian hide, a faint scratch closes before it bleeds.\n"},
        {", a final shadow wisp tickles its nose, it kisses the darkness and smirks.\n"},
        {", the demon absorbs your spell completely, then collapses laughing into harmless smoke!\n"},
    }},
    {{
        {", shadow magic swirls around it, it barely flinches, grinning.\n"
         "It smirks at you.\n"},
        {", your shadow spell washes over it, the demon inhales deeply, savoring its own element.\n"},
        {", darkness coils around its wounds, the scratches close at once.\n"
         "It smirks at you.\n"},
        {", your darkness barely singes its tail, it stretches lazily in the gloom.\n"},
        {", void essence grazes its face, a final shadow wisp tickles its nose.\n"},
        {", the demon drinks your shadow, then collapses with a lazy smile!\n"},
    }},
    {{
        {", darkness coils harmlessly around its horns, it purrs as the darkness strokes its skin.\n"},
        {", darkness strokes its horns, it sneezes a puff of black smoke and grins.\n"
         "It purrs contentedly.\n"},
        {", shadow tendrils scratch its hide, it chuckles at your futile effort.\n"},
        {", shadow tendrils scratch its obsidian hide, your spell barely singes its tail.\n"},
        {", a final shadow wisp tickles its nose, it sneezes a puff of black smoke and grins.\n"},
        {", the demon absorbs your spell, then slumps down with a smirk!\n"},
    }},
    {{
        {", your shadow spell washes over it, it yawns, utterly unimpressed.\n"
         "It yawns mockingly.\n"},
        {", your spell caresses its wings, it licks the darkness from its claws.\n"},
        {", darkness coils around its wounds, faint lines fade from its hide.\n"
         "It yawns mockingly.\n"},
        {", your darkness barely singes its tail, a faint scratch closes before it bleeds.\n"},
        {", void essence grazes its face, it sneezes a puff of black smoke and grins.\n"},
        {", the demon drinks your shadow, then falls with a contented sigh!\n"},
    }},
    {{
        {", shadows wrap around its body, it barely flinches, grinning.\n"},
        {", your shadow spell washes over it, the demon inhales deeply, savoring its own element.\n"
         "It smirks at you.\n"},
        {", shadow tendrils scratch its hide, the scratches close at once.\n"},
        {", shadow tendrils scratch its obsidian hide, it stretches lazily in the gloom.\n"},
        {", a final shadow wisp tickles its nose, it blows your shadow back at you.\n"},
        {", the demon absorbs your spell completely, then falls with a contented sigh!\n"},
    }},
    {{
        {", your shadow magic swirls around it, it purrs as the darkness strokes its skin.\n"
         "It purrs contentedly.\n"},
        {", darkness strokes its horns, it licks the darkness from its claws.\n"},
        {", shadow tendrils scratch its hide, it chuckles at your futile effort.\n"
         "It smirks at you.\n"},
        {", your darkness barely singes its tail, your spell barely singes its tail.\n"},
        {", void essence grazes its face, it kisses the darkness and smirks.\n"},
        {", the demon drinks your shadow, then collapses laughing into harmless smoke!\n"},
    }},
}};

}  // namespace

extern constexpr NarrationTable demon_shadow{"magic_attack_shadow_messages_demons", Attack::shadow,
                                             record_of(CreatureFamily::demon), VariantStore::hit_message_variant,
                                             cells};
static_assert(catalogued(demon_shadow));
