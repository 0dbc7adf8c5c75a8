/*
 * Loads templates and data documents from JSON text and checks the objects that come out or the
 * exact error that stops them. The shared Spinner component has a setting of each kind the tests
 * need, and one registered description of it serves both reading and writing. A test loads text
 * into a library, which builds the objects and resolves paths inside them, then calls Link, which
 * resolves references between templates and so must follow the last load. Failing loads must leave
 * the library empty. The component registry and the main library are shared across tests, while
 * most tests use a library of their own.
 */
#include "platform/content/content.h"

#include <gtest/gtest.h>

#include "platform/content/engine_components.h"
#include "platform/engine.h"

namespace {
enum class Mode { Slow = 0, Fast = 1 };

// Its defaults matter to the tests: a setting left out of the JSON keeps the value given here,
// such as the speed of 10 checked on an untouched template.
struct Spinner : vt::Behaviour<Spinner> {
    float m_Speed = 10;
    int m_Count = 1;
    bool m_Loop = false;
    std::string m_Label;
    vt::Vector3 m_Offset;
    vt::Color m_Tint;
    Mode m_Mode = Mode::Slow;
    std::vector<float> m_Steps;
    // The references come in three sorts: objects and components inside the same tree, which
    // follow a copy into itself, and templates, which stay pointed at the library.
    vt::Ref<vt::GameObject> m_Pivot;
    vt::Ref<Spinner> m_Partner;
    vt::Ref<vt::GameObject> m_Spawn;
    std::vector<vt::Ref<vt::GameObject>> m_Points;
};

// A plain record, not a component: it needs no registration and is read through a lambda passed to
// Records.
struct Waypoint {
    vt::Vector3 _Position;
    float _Wait = 0;
};

// Called by each test that uses Spinner, so a test can run alone. In a shared process the same
// type is registered again and again under the same name.
void RegisterTestTypes() {
    // The generic parameter lets this one list of fields work with both the reader and the writer.
    // Its order is visible outside: it is the order of the "known here" list in errors and of the
    // keys when settings are written.
    vt::ComponentRegistry::Register<Spinner>("Spinner", [](auto& r, Spinner& s) {
        r.Field("m_Speed", s.m_Speed);
        r.Field("m_Count", s.m_Count);
        r.Field("m_Loop", s.m_Loop);
        r.Field("m_Label", s.m_Label);
        r.Field("m_Offset", s.m_Offset);
        r.Field("m_Tint", s.m_Tint);
        // The names are the form used in content; an unknown one is refused with this list in the
        // message.
        r.Enum("m_Mode", s.m_Mode, {{"Slow", Mode::Slow}, {"Fast", Mode::Fast}});
        r.Field("m_Steps", s.m_Steps);
        r.Object("m_Pivot", s.m_Pivot);
        r.Component("m_Partner", s.m_Partner);
        r.Template("m_Spawn", s.m_Spawn);
        r.ObjectList("m_Points", s.m_Points);
    });
}

// Sets each Spinner field to something other than its default, so a field that is skipped shows
// up. An empty object path means the root itself.
const char* kWheel = R"({
  "name": "Wheel", "position": [1, 2], "rotation": 30, "scale": 2,
  "components": [
    {"type": "Spinner", "m_Speed": 45.5, "m_Count": 3, "m_Loop": true, "m_Label": "hub",
     "m_Offset": [1, 2, 3], "m_Tint": "#FF8000", "m_Mode": "Fast", "m_Steps": [1, 2.5],
     "m_Pivot": {"object": "Hub/Axle"}, "m_Partner": {"component": "Hub"},
     "m_Spawn": {"template": "Spark"}, "m_Points": [{"object": ""}, {"object": "Hub"}]}
  ],
  "children": [
    {"name": "Hub", "active": false, "components": [{"type": "Spinner", "enabled": false}],
     "children": [{"name": "Axle", "tag": "Bow"}]}
  ]
})";
}  // namespace

TEST(Content, BuildsATemplateWithSettingsAndReferences) {
    RegisterTestTypes();
    vt::TemplateLibrary lib;
    std::string error;
    ASSERT_TRUE(lib.LoadText(kWheel, "wheel.json", error)) << error;
    ASSERT_TRUE(lib.LoadText(R"({"name": "Spark"})", "spark.json", error)) << error;
    // Wheel names Spark, which is loaded after it, so the reference can only be resolved once both
    // are in.
    ASSERT_TRUE(lib.Link(error)) << error;

    vt::GameObject* root = lib.Get("Wheel");
    ASSERT_NE(root, nullptr);
    // Two numbers are enough for a vector and z becomes 0; likewise the single scale of 2 below
    // applies to all three axes.
    EXPECT_EQ(root->transform().localPosition(), (vt::Vector3{1, 2, 0}));
    EXPECT_NEAR(root->transform().localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(root->transform().localScale(), (vt::Vector3{2, 2, 2}));
    auto* s = root->GetComponent<Spinner>();
    ASSERT_NE(s, nullptr);
    EXPECT_FLOAT_EQ(s->m_Speed, 45.5f);
    EXPECT_EQ(s->m_Count, 3);
    EXPECT_TRUE(s->m_Loop);
    EXPECT_EQ(s->m_Label, "hub");
    EXPECT_EQ(s->m_Offset, (vt::Vector3{1, 2, 3}));
    // The green byte is hex 80, which is 128 of 255. Reading the digits in another order or scale
    // would miss the tolerance.
    EXPECT_NEAR(s->m_Tint.g, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(s->m_Mode, Mode::Fast);
    EXPECT_EQ(s->m_Steps, (std::vector<float>{1, 2.5f}));
    vt::GameObject* hub = root->transform().Find("Hub")->gameObject();
    EXPECT_FALSE(hub->activeSelf());
    EXPECT_FALSE(hub->GetComponent<Spinner>()->enabled());
    EXPECT_EQ(s->m_Pivot.get(), root->transform().Find("Hub/Axle")->gameObject());
    EXPECT_EQ(s->m_Pivot->tag, "Bow");
    EXPECT_EQ(s->m_Partner.get(), hub->GetComponent<Spinner>());
    EXPECT_EQ(s->m_Spawn.get(), lib.Get("Spark"));
    ASSERT_EQ(s->m_Points.size(), 2u);
    EXPECT_EQ(s->m_Points[0].get(), root);

    // A spawned copy points into itself; the template reference still points at the template.
    vt::Engine engine;
    // The copy's pivot must be the copy's own axle. If it still led to the template's, moving a
    // spawned object's parts would change the template.
    auto* copy = engine.scene().Instantiate(*root);
    auto* cs = copy->GetComponent<Spinner>();
    EXPECT_EQ(cs->m_Pivot.get(), copy->transform().Find("Hub/Axle")->gameObject());
    EXPECT_EQ(cs->m_Spawn.get(), lib.Get("Spark"));
}

// A message is built from the file, the object's path by names, the component and setting, the
// JSON path in brackets, and then what was expected. The names serve a reader of the scene, the
// JSON path one of the text.
TEST(Content, ErrorsNameTheFileThePathAndWhatWasExpected) {
    RegisterTestTypes();
    struct Case {
        const char* text;
        // A part the message must contain; an empty string means that the text has to load.
        const char* mentions;
    };
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Spinner", "m_Speed": "fast"}]})",
         "bad.json: A · Spinner.m_Speed (components[0].m_Speed): expected a number, got string"},
        {R"({"name": "A", "components": [{"type": "Nope"}]})",
         "A · components[0].type: unknown component type 'Nope'"},
        {R"({"name": "A", "components": [{"type": "Spinner", "m_Sped": 1}]})",
         "A · Spinner.m_Sped (components[0].m_Sped): unknown setting (known here: m_Speed, m_Count, m_Loop"},
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Spinner", "m_Pivot": {"object": "Gone"}}]}]})",
         "A/B · Spinner.m_Pivot (children[0].components[0].m_Pivot): no object at path 'Gone'"},
        {R"({"name": "A", "components": [{"type": "Spinner", "m_Partner": {"component": ""}}], "children": []})",
         ""},  // the root carries a Spinner itself: resolves fine
        {R"({"name": "A", "children": [{"name": "B"}], "components": [{"type": "Spinner", "m_Partner": {"component": "B"}}]})",
         "A · Spinner.m_Partner (components[0].m_Partner): object 'B' has no component"},
        {R"({"name": "A", "components": [{"type": "Spinner", "m_Mode": "Sideways"}]})",
         "expected one of Slow, Fast"},
        {R"({"name": "A", "components": [{"type": "Spinner", "m_Offset": [1]}]})",
         "expected [x, y] or [x, y, z]"},
        {R"({"name": "A", "components": [{"type": "Spinner", "m_Tint": "orange"}]})", "expected a colour"},
        {R"({"name": "A", "position": [1, "x"]})", "A · position: expected [x, y] or [x, y, z]"},
        {R"({"children": []})", "an object needs a \"name\""},
        {R"({"name": "A", "colour": 1})", "A · colour: unknown setting"},
        {R"({"name": "A",)", "bad.json: "},
        {R"([1, 2])", "expected a template object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new library for each case keeps the name A, which nearly all of them use, from
        // counting as defined twice.
        vt::TemplateLibrary lib;
        std::string error;
        bool ok = lib.LoadText(c.text, "bad.json", error);
        // Has to be caught before the search below, since an empty string is found in any message.
        if (std::string(c.mentions).empty()) {
            EXPECT_TRUE(ok) << error;
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_TRUE(lib.Names().empty()) << "nothing of a failing file is kept";
    }
}

TEST(Content, UnknownTemplateReferencesFailAtLinkAndDuplicatesAreRefused) {
    RegisterTestTypes();
    vt::TemplateLibrary lib;
    std::string error;
    ASSERT_TRUE(lib.LoadText(
        R"({"templates": [{"name": "A", "components": [{"type": "Spinner", "m_Spawn": {"template": "Missing"}}]}, {"name": "B"}]})",
        "two.json", error))
        << error;
    // Loading succeeds although A refers to a template nobody has defined, because a later file
    // could still bring it. Link is where a missing one becomes an error.
    EXPECT_TRUE(lib.Has("A"));
    EXPECT_TRUE(lib.Has("B"));
    // The error still gives the file and JSON path of the reference, so these must be kept from
    // the load until the link.
    EXPECT_FALSE(lib.Link(error));
    EXPECT_NE(
        error.find(
            "two.json: A · Spinner.m_Spawn (templates[0].components[0].m_Spawn): unknown template 'Missing'"),
        std::string::npos)
        << error;
    // B came from another file, but names are unique across the whole library, not within one
    // file.
    EXPECT_FALSE(lib.LoadText(R"({"name": "B"})", "again.json", error));
    EXPECT_NE(error.find("template 'B' is defined twice"), std::string::npos) << error;
}

// A template built in code is named like a loaded one; a library loaded on the side finds it in the main
// library.
TEST(Content, TemplatesBuiltInCodeAreNamedByContent) {
    RegisterTestTypes();
    // Main() is one library for the process, so Built stays in it after this test and its name
    // can't be used there again.
    vt::GameObject* built = vt::TemplateLibrary::Main().Create("Built");
    ASSERT_NE(built, nullptr);
    built->CreateChild("Part");
    EXPECT_EQ(vt::TemplateLibrary::Main().Create("Built"), nullptr) << "a name is taken once";
    EXPECT_EQ(vt::TemplateLibrary::Main().Get("Built"), built);

    const char* user =
        R"({"name": "User", "components": [{"type": "Spinner", "m_Spawn": {"template": "Built"}}]})";
    std::string error;
    // The same text goes first into the main library and then into a side one. The second load is
    // no duplicate, since each library keeps its own names, and its link has to look beyond itself
    // to find Built.
    for (bool main : {true, false}) {
        SCOPED_TRACE(main ? "main library" : "side library");
        vt::TemplateLibrary side;
        vt::TemplateLibrary& lib = main ? vt::TemplateLibrary::Main() : side;
        ASSERT_TRUE(lib.LoadText(user, "user.json", error) && lib.Link(error)) << error;
        EXPECT_EQ(lib.Get("User")->GetComponent<Spinner>()->m_Spawn.get(), built);
        EXPECT_EQ(lib.Find("Built"), built);
        // Only the main pass calls Create: User was just loaded there, so the name is taken and
        // the result is null.
        EXPECT_FALSE(main ? lib.Create("User") : nullptr);
    }
    vt::TemplateLibrary side;
    // Get stays within the one library, in contrast to the Find above, which returned Built from a
    // side library too.
    EXPECT_EQ(side.Get("Built"), nullptr) << "only Find looks in the main library";
    // The clash works in both directions: a loaded template can't take the name of one built in
    // code either.
    EXPECT_FALSE(vt::TemplateLibrary::Main().LoadText(R"({"name": "Built"})", "again.json", error));
    EXPECT_NE(error.find("template 'Built' is defined twice"), std::string::npos) << error;
}

TEST(Content, DataDocumentsReadRecordsAndTemplateReferences) {
    // Holds the template that the document refers to; it is handed to the read by pointer so that
    // "level" can be resolved.
    vt::TemplateLibrary lib;
    std::string error;
    ASSERT_TRUE(lib.LoadText(R"({"name": "Level_01"})", "l.json", error));
    struct Table {
        std::vector<Waypoint> points;
        vt::Ref<vt::GameObject> level;
    } table;
    // One description of the document, used for the good text, the bad text and the missing file
    // below. It writes into table by reference.
    auto read = [&](vt::SettingsReader& r) {
        // Each array element becomes a new Waypoint, filled by the inner lambda. A key left out
        // keeps the record's default, which is how the first point has no wait and the second no
        // position.
        r.Records<Waypoint>("points", table.points, [](vt::SettingsReader& p, Waypoint& w) {
            p.Field("_Position", w._Position);
            p.Field("_Wait", w._Wait);
        });
        r.Template("level", table.level);
    };
    ASSERT_TRUE(vt::ReadContentText(
        R"({"points": [{"_Position": [1, 2]}, {"_Wait": 0.5}], "level": {"template": "Level_01"}})",
        "table.json", read, error, &lib))
        << error;
    ASSERT_EQ(table.points.size(), 2u);
    EXPECT_EQ(table.points[0]._Position, (vt::Vector3{1, 2, 0}));
    EXPECT_FLOAT_EQ(table.points[1]._Wait, 0.5f);
    EXPECT_EQ(table.level.get(), lib.Get("Level_01"));

    EXPECT_FALSE(
        vt::ReadContentText(R"({"points": [{"_Wait": 1, "_Speed": 2}]})", "table.json", read, error, &lib));
    // The path includes the index within the array, and the known settings are those of the
    // record, not of the document around it.
    EXPECT_NE(error.find("table.json: at points[0]._Speed: unknown setting (known here: _Position, _Wait)"),
              std::string::npos)
        << error;
    // A file that can't be read is reported through the same error string, with its path.
    EXPECT_FALSE(vt::ReadContentDocument("/nonexistent/levels.json", read, error, &lib));
    EXPECT_NE(error.find("/nonexistent/levels.json"), std::string::npos);
}

namespace {
// A target-like template and a level placing two of it, the level first: templates build in the order their
// instances need them.
const char* kLevel = R"({"templates": [
  {"name": "Level", "components": [{"type": "Spinner", "m_Pivot": {"object": "Red2/Hub"}}],
   "children": [
     {"template": "Dot", "name": "Red1", "position": [-1, 2.6]},
     {"template": "Dot", "name": "Red2", "position": [3, 0], "rotation": 90, "scale": 2, "tag": "Bow", "active": false,
      "overrides": [{"path": "Hub", "type": "Spinner", "m_Speed": 7, "m_Pivot": {"object": ""}},
                    {"type": "Spinner", "enabled": false, "m_Label": "second"}],
      "children": [{"name": "Extra", "components": [{"type": "Spinner", "m_Partner": {"component": "Hub"}}]}]}]},
  {"name": "Dot", "scale": 0.5,
   "components": [{"type": "Spinner", "m_Label": "dot", "m_Pivot": {"object": "Hub"}, "m_Spawn": {"template": "Spark"}}],
   "children": [{"name": "Hub", "components": [{"type": "Spinner", "m_Partner": {"component": ""}}]}]},
  {"name": "Spark"}
]})";

// The path must exist under root, as the result is used without a check.
vt::GameObject* At(vt::GameObject* root, const char* path) {
    return root->transform().Find(path)->gameObject();
}
}  // namespace

// Level places Dot twice, once with little more than a name and once with nearly everything
// changed. The first shows what an instance takes from its template, the second what it may
// replace, and the checks on Dot itself that neither writes back to it.
TEST(Content, InstancesCopyTheirTemplateWithPlacementOverridesAndOwnReferences) {
    RegisterTestTypes();
    vt::TemplateLibrary lib;
    std::string error;
    ASSERT_TRUE(lib.LoadText(kLevel, "level.json", error)) << error;
    ASSERT_TRUE(lib.Link(error)) << error;
    vt::GameObject* level = lib.Get("Level");
    vt::GameObject* red1 = At(level, "Red1");
    vt::GameObject* red2 = At(level, "Red2");

    // Placement: the template's where not given.
    EXPECT_EQ(red1->transform().localPosition(), (vt::Vector3{-1, 2.6f, 0}));
    // No scale is given for Red1, so it is Dot's own 0.5.
    EXPECT_EQ(red1->transform().localScale(), (vt::Vector3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(red1->tag, "Untagged");
    EXPECT_TRUE(red1->activeSelf());
    EXPECT_NEAR(red2->transform().localEulerAngles().z, 90.0f, 1e-3f);
    // A given scale replaces the template's. Multiplying the two would give 2 * 0.5 = 1.
    EXPECT_EQ(red2->transform().localScale(), (vt::Vector3{2, 2, 2}));
    EXPECT_EQ(red2->tag, "Bow");
    EXPECT_FALSE(red2->activeSelf());

    // References inside each copy point into that copy; template references stay.
    auto* s1 = red1->GetComponent<Spinner>();
    EXPECT_EQ(s1->m_Label, "dot");
    EXPECT_EQ(s1->m_Pivot.get(), At(red1, "Hub"));
    // In Dot the hub's partner is the empty path, Dot's root. In the copy that has to mean Red1's
    // root, not Level's.
    EXPECT_EQ(At(red1, "Hub")->GetComponent<Spinner>()->m_Partner.get(), s1);
    EXPECT_EQ(s1->m_Spawn.get(), lib.Get("Spark"));

    // Overrides change only the named parts of this instance, with references from its root.
    auto* s2 = red2->GetComponent<Spinner>();
    auto* hub2 = At(red2, "Hub")->GetComponent<Spinner>();
    EXPECT_EQ(s2->m_Label, "second");
    EXPECT_FALSE(s2->enabled());
    EXPECT_EQ(s2->m_Pivot.get(), At(red2, "Hub")) << "settings not overridden keep the template's";
    EXPECT_FLOAT_EQ(hub2->m_Speed, 7);
    // The override is applied to Hub, but its empty path means Red2: references in an override
    // start at the instance's root, not at the object being changed.
    EXPECT_EQ(hub2->m_Pivot.get(), red2);
    // Extra is added to the instance by Level, and its path Hub also starts from Red2, so it finds
    // the hub of this copy and not Red1's.
    EXPECT_EQ(At(red2, "Extra")->GetComponent<Spinner>()->m_Partner.get(), hub2);
    // The override set a speed of 7 on the copy; the template's hub keeps the default of 10.
    EXPECT_FLOAT_EQ(At(lib.Get("Dot"), "Hub")->GetComponent<Spinner>()->m_Speed, 10)
        << "the template is untouched";
    EXPECT_EQ(lib.Get("Dot")->GetComponent<Spinner>()->m_Label, "dot");

    // The level's own references reach into instances by their names; spawning keeps all of it.
    EXPECT_EQ(level->GetComponent<Spinner>()->m_Pivot.get(), At(red2, "Hub"));
    vt::Engine engine;
    vt::GameObject* copy = engine.scene().Instantiate(*level);
    // Spawning copies a tree that already contains copies, so references at both depths must be
    // moved over: from the level into Red2, and from Red1 to its own hub.
    EXPECT_EQ(copy->GetComponent<Spinner>()->m_Pivot.get(), At(copy, "Red2/Hub"));
    EXPECT_EQ(At(copy, "Red1")->GetComponent<Spinner>()->m_Pivot.get(), At(copy, "Red1/Hub"));
}

TEST(Content, InstanceErrorsNameTheFileTheObjectPathAndWhatWasExpected) {
    RegisterTestTypes();
    // Appended after L in the lists below, so the template being instanced stands later in the
    // text than its use.
    const std::string dot =
        R"({"name": "Dot", "children": [{"name": "Hub", "components": [{"type": "Spinner"}]}]})";
    struct Case {
        std::string text;
        const char* mentions;
    };
    // In the two-template cycle, building A calls for B, which calls for A again. The error
    // therefore names B/A in templates[1], where the circle closes, and spells out the chain.
    // Override errors name the changed object, L/Red1/Hub, beside the JSON path of the override.
    const Case cases[] = {
        {R"({"name": "L", "children": [{"template": "Nowhere", "name": "Red1"}]})",
         "f.json: L/Red1 · template (children[0].template): unknown template 'Nowhere'"},
        {R"({"templates": [{"name": "A", "children": [{"template": "B"}]}, {"name": "B", "children": [{"template": "A"}]}]})",
         "f.json: B/A · template (templates[1].children[0].template): template 'A' instances itself: A → B → "
         "A"},
        {R"({"name": "A", "children": [{"template": "A"}]})", "template 'A' instances itself: A → A"},
        {R"({"templates": [{"name": "L", "children": [{"template": "Dot", "name": "Red1",
             "overrides": [{"path": "Gone", "type": "Spinner"}]}]}, )" +
             dot + "]}",
         "L/Red1 · overrides[0].path (templates[0].children[0].overrides[0].path): no object at path 'Gone' "
         "in 'Red1'"},
        {R"({"templates": [{"name": "L", "children": [{"template": "Dot", "name": "Red1",
             "overrides": [{"path": "Hub", "type": "Spinner", "m_Sped": 1}]}]}, )" +
             dot + "]}",
         "L/Red1/Hub · Spinner.m_Sped (templates[0].children[0].overrides[0].m_Sped): unknown setting (known "
         "here: m_Speed,"},
        {R"({"templates": [{"name": "L", "children": [{"template": "Dot", "name": "Red1",
             "overrides": [{"type": "Spinner"}]}]}, )" +
             dot + "]}",
         "'Red1' has no Spinner"},
        {R"({"templates": [{"name": "L", "children": [{"template": "Dot", "name": "Red1",
             "overrides": [{"path": "Hub", "type": "Spinner", "m_Pivot": {"object": "Elsewhere"}}]}]}, )" +
             dot + "]}",
         "L/Red1/Hub · Spinner.m_Pivot (templates[0].children[0].overrides[0].m_Pivot): no object at path "
         "'Elsewhere' in 'Red1'"},
        {R"({"templates": [{"name": "L", "children": [{"template": "Dot", "name": "Red1", "colour": 1}]}, )" +
             dot + "]}",
         "L/Red1 · colour (templates[0].children[0].colour): unknown setting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        vt::TemplateLibrary lib;
        std::string error;
        EXPECT_FALSE(lib.LoadText(c.text, "f.json", error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        // This includes templates that are valid by themselves, such as Dot: one bad template
        // rejects its whole file.
        EXPECT_TRUE(lib.Names().empty()) << "nothing of a failing file is kept";
    }
}

TEST(Content, SettingsAreWrittenBackInTheFormTheyAreRead) {
    RegisterTestTypes();
    vt::TemplateLibrary lib;
    std::string error;
    ASSERT_TRUE(lib.LoadText(kWheel, "wheel.json", error)) << error;
    ASSERT_TRUE(lib.LoadText(R"({"name": "Spark"})", "spark.json", error)) << error;
    ASSERT_TRUE(lib.Link(error)) << error;
    vt::GameObject* root = lib.Get("Wheel");
    vt::OrderedJson written;
    // The root is passed along because object and component references are written as paths
    // relative to it.
    ASSERT_TRUE(vt::WriteComponentSettings(*root->GetComponent<Spinner>(), *root, written, error)) << error;
    // The text is compared whole, so key order counts: it is that of registration, which
    // OrderedJson preserves. Numbers such as 45.5 and 2.5 are exact in binary and print without
    // stray digits, and the root comes out as the empty path again.
    EXPECT_EQ(
        written.dump(),
        R"({"m_Speed":45.5,"m_Count":3,"m_Loop":true,"m_Label":"hub","m_Offset":[1,2,3],"m_Tint":"#FF8000",)"
        R"("m_Mode":"Fast","m_Steps":[1,2.5],"m_Pivot":{"object":"Hub/Axle"},"m_Partner":{"component":"Hub"},)"
        R"("m_Spawn":{"template":"Spark"},"m_Points":[{"object":""},{"object":"Hub"}]})");
}

TEST(Content, ReferencesAmongManyChildrenFindTheFirstOfANameAndReportAMissingOne) {
    RegisterTestTypes();
    // Twenty children, one name twice, one with a child of its own: enough that lookups are indexed.
    auto level = [](const std::string& points) {
        std::string text = R"({"name": "Row", "components": [{"type": "Spinner", "m_Points": [)" + points +
                           R"(]}], "children": [)";
        // Makes C0 to C19, with a Leaf under C19 only. The closing line adds a second C3, tagged
        // so that the two can be told apart.
        for (int i = 0; i < 20; ++i) {
            text += std::string(i > 0 ? "," : "") + R"({"name": "C)" + std::to_string(i) + "\"";
            if (i == 19) text += R"(, "children": [{"name": "Leaf"}])";
            text += "}";
        }
        return text + R"(, {"name": "C3", "tag": "Second"}]})";
    };
    vt::TemplateLibrary lib;
    std::string error;
    // Besides the doubled name, this covers two loose spellings: an empty step between slashes is
    // skipped, and a single dot is the root.
    ASSERT_TRUE(lib.LoadText(level(R"({"object": "C3"}, {"object": "C19//Leaf"}, {"object": "."})"),
                             "row.json", error))
        << error;
    ASSERT_TRUE(lib.Link(error)) << error;
    vt::GameObject* row = lib.Get("Row");
    const auto& points = row->GetComponent<Spinner>()->m_Points;
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].get(), row->transform().Find("C3")->gameObject());
    // An index that let later entries replace earlier ones would return the tagged C3, while Find
    // takes the first. The two ways of looking up must agree.
    EXPECT_NE(points[0]->tag, "Second");
    EXPECT_EQ(points[1]->name, "Leaf");
    EXPECT_EQ(points[2].get(), row);

    vt::TemplateLibrary bad;
    // The path may be refused on load or on link; the test accepts either, as long as the message
    // names it.
    EXPECT_FALSE(bad.LoadText(level(R"({"object": "C19/Twig"})"), "row.json", error) && bad.Link(error));
    EXPECT_NE(error.find("no object at path 'C19/Twig'"), std::string::npos) << error;
}

// Values that would crash or hang the game further on (in the physics engine, on screen) stop the load with
// the usual message instead.
TEST(Content, ValuesPastSaneBoundsAreRefusedBeforeTheyReachTheGame) {
    RegisterTestTypes();
    // Adds the engine's own components, needed for the collider cases below.
    vt::RegisterEngineComponents();
    struct Case {
        std::string text;
        const char* mentions;
    };
    auto withChild = [](const std::string& child) { return R"({"name": "A", "children": [)" + child + "]}"; };
    // Children nested n deep below the root.
    auto nested = [](int n) {
        std::string text;
        // The result is n + 1 levels deep, counting the leaf, and withChild puts one more on top.
        for (int i = 0; i < n; ++i) text += R"({"name": "N", "children": [)";
        text += R"({"name": "Leaf"})";
        for (int i = 0; i < n; ++i) text += "]}";
        return text;
    };
    // 4294967297 is 2^32 + 1, which cut to 32 bits would be 1 and pass as Fast. For nesting,
    // nested(46) gives 48 levels and loads, and nested(47) gives 49 and fails. Each level costs an
    // object and an array, so 49 levels nest the JSON 97 deep, under its limit of 100, and it is
    // the object limit that answers.
    const Case cases[] = {
        {withChild(R"({"name": "Block", "scale": [1e30, 1]})"),
         "A/Block · scale (children[0].scale): expected a scale"},
        {withChild(R"({"name": "Block", "scale": 0})"), "expected a scale from 0.001 to 1000"},
        {withChild(R"({"name": "Block", "position": [1e7, 0]})"),
         "A/Block · position (children[0].position): expected coordinates"},
        {R"({"name": "A", "components": [{"type": "Spinner", "m_Speed": 1e300}]})",
         "A · Spinner.m_Speed (components[0].m_Speed): expected a number within the range of a float"},
        {R"({"name": "A", "components": [{"type": "Spinner", "m_Offset": [0, -1e39]}]})",
         "(components[0].m_Offset[1]): expected a number within the range of a float"},
        {R"({"name": "A", "components": [{"type": "Spinner", "m_Mode": 4294967297}]})",
         "expected one of Slow, Fast"},
        {R"({"name": "A", "components": [{"type": "Spinner", "m_Label": ")" + std::string(5000, 'x') +
             R"("}]})",
         "m_Label): a text of 5000 bytes is longer than the 4096 a setting may hold"},
        {R"({"name": "A", "components": [{"type": "CircleCollider2D", "radius": 1e30}]})",
         "A · CircleCollider2D.radius (components[0].radius): expected a size above 0 and at most 1000"},
        {R"({"name": "A", "components": [{"type": "CircleCollider2D", "radius": 0}]})",
         "expected a size above 0"},
        {R"({"name": "A", "components": [{"type": "BoxCollider2D", "size": [1, -2]}]})",
         "BoxCollider2D.size"},
        {R"({"name": "A", "components": [{"type": "BoxCollider2D", "offset": [5000, 0]}]})",
         "BoxCollider2D.offset (components[0].offset): expected a coordinate"},
        {R"({"name": "A", "components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1e9]]}]})",
         "PolygonCollider2D.points"},
        // Nesting: deeper than the JSON layer reads, and deeper than a tree may grow.
        {std::string(200000, '['), "bad.json: arrays and objects nest more than 100 deep"},
        {withChild(nested(47)), "objects nest more than 48 deep in 'A'"},
        {withChild(nested(46)), ""},
    };
    for (const Case& c : cases) {
        // Cut short because one case is 200000 characters long and would flood a failure report.
        SCOPED_TRACE(c.text.substr(0, 120));
        vt::TemplateLibrary lib;
        std::string error;
        const bool ok = lib.LoadText(c.text, "bad.json", error);
        if (std::string(c.mentions).empty()) {
            EXPECT_TRUE(ok) << error;
            continue;
        }
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

// Instances copy their templates, so templates instancing one another can multiply a tree past any
// memory, or deepen it past any stack; both stop the load.
TEST(Content, InstancesCannotGrowATemplatePastItsBounds) {
    RegisterTestTypes();
    struct Case {
        std::string text;
        const char* mentions;
    };
    // T0 is one object; each Tn holds two copies of Tn-1, so Tn has 2^(n+1) - 1 objects.
    std::string doubling = R"({"templates": [{"name": "T0"})";
    // T13 has 2^14 - 1 = 16383 objects and T14 has 32767, so the limit of 20000 is passed well
    // before T20. Built in full, T20 would have over two million.
    for (int n = 1; n <= 20; ++n)
        doubling += R"(, {"name": "T)" + std::to_string(n) + R"(", "children": [{"template": "T)" +
                    std::to_string(n - 1) + R"("}, {"template": "T)" + std::to_string(n - 1) + R"("}]})";
    doubling += "]}";
    // Each Cn holds one copy of Cn-1 as its child: the chain deepens the tree by one a template.
    std::string chain = R"({"templates": [{"name": "C0"})";
    // The text itself stays shallow, since the templates stand side by side in one list. The depth
    // appears only as instances are built: C47 is 48 levels deep and C48 is 49, so the limit has
    // to be checked there as well as while parsing.
    for (int n = 1; n <= 60; ++n)
        chain += R"(, {"name": "C)" + std::to_string(n) + R"(", "children": [{"template": "C)" +
                 std::to_string(n - 1) + R"("}]})";
    chain += "]}";
    const Case cases[] = {
        {doubling, "grows past 20000 objects"},
        {chain, "more than 48"},
    };
    for (const Case& c : cases) {
        vt::TemplateLibrary lib;
        std::string error;
        // Both are refused during the load, before any Link, because instances are expanded while
        // the file is read.
        EXPECT_FALSE(lib.LoadText(c.text, "grow.json", error));
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
        EXPECT_NE(error.find("grow.json: "), std::string::npos) << error;
        EXPECT_TRUE(lib.Names().empty());
    }
}

TEST(Content, ATemplateThatSpawnsItselfIsRefusedWhenLinked) {
    RegisterTestTypes();
    // Here a Spinner spawns its m_Spawn template at once when it acts, as a split arrow does.
    vt::ComponentRegistry::SetSpawns<Spinner>("Spinner", [](const Spinner& s) { return s.m_Spawn.get(); });
    // Builds the text of a template whose root has a Spinner that spawns the named template.
    auto spawner = [](const char* name, const char* spawns) {
        return std::string(R"({"name": ")") + name +
               R"(", "components": [{"type": "Spinner", "m_Spawn": {"template": ")" + spawns + R"("}}]})";
    };
    struct Case {
        std::vector<std::string> files;
        const char* mentions;  // empty: links
    };
    // The three-template circle is matched without its chain, which leaves open the template it is
    // reported from. The last case refers to its own template from a child, which doesn't count as
    // the root spawning itself.
    const Case cases[] = {
        {{spawner("Split", "Split")},
         "a.json: template 'Split' spawns itself when it acts, which never ends: Split → Split"},
        {{spawner("A", "B"), spawner("B", "C"), spawner("C", "A")},
         "spawns itself when it acts, which never ends: "},
        // A chain that ends, and a template only referred to from a child (which never acts on a spawn),
        // link.
        {{spawner("A", "B"), spawner("B", "C"), R"({"name": "C"})"}, ""},
        {{R"({"name": "D", "children": [{"name": "Part", "components": [{"type": "Spinner", "m_Spawn": {"template": "D"}}]}]})"},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.files.front());
        vt::TemplateLibrary lib;
        std::string error;
        // Each file must load without complaint, even one that spawns itself: a circle may run
        // through several files, so it is looked for when they are linked.
        for (const std::string& f : c.files) ASSERT_TRUE(lib.LoadText(f, "a.json", error)) << error;
        const bool linked = lib.Link(error);
        if (std::string(c.mentions).empty()) {
            EXPECT_TRUE(linked) << error;
            continue;
        }
        EXPECT_FALSE(linked);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}
