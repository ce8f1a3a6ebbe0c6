/*
 * Writes small YAML sources into a test's own content folder, expands them, and checks the plain
 * result, the place each value came from, or the fault. The fixture lays down two templates and a
 * table before each test. Every expansion then replaces templates/test.yaml and uses a new
 * Expander, so a test may rewrite a template between two expansions.
 */
#include "pack/nodes/expander.h"

#include "pack/yaml.h"
#include "tools/content_folder.h"

namespace {

class Templates : public ContentFolder {
protected:
    Templates() {
        Write("templates/lamp.yaml", R"(
params: {color: ~, size: 1, picture: lamps/$color}
components: {Lamp: {picture: $picture, size: $size}, Glow: }
children: [{name: Fly, children: [{name: Wing, components: {Flap: {speed: 1, reach: 2}}}]}]
)");
        Write("templates/label.yaml", "params: {text: ~}\ncomponents: {Label: {text: $text}}");
        Write("tables/shop.yaml", "prices: [5, 9]\nwords:\n  hi: {text: Hello}\n  bye: {text: Bye}");
    }

    Value Expand(std::string_view source) {
        Write("templates/test.yaml", source);
        return *Expander(content).Template("test");
    }

    void ExpectExpansion(std::string_view source, const std::string& plain) {
        // The two values come from different files, so they are compared as JSON text, where their
        // origins do not show.
        EXPECT_EQ(Expand(source).ToJson(), ParseYaml(plain, "").ToJson());
    }
};

TEST_F(Templates, AnIncludeIsMergedFieldByFieldAndReachedIntoByPath) {
    // `size: 3` replaces the default 1 while `picture` stays, `false` takes Glow away, and Moth
    // joins the template's own child. `set` changes Wing's reach from 2 to 7 and leaves its speed.
    ExpectExpansion(R"(
template: lamp
with: {color: red}
name: Big
components: {Lamp: {size: 3}, Glow: false, Hum: {}}
children: [{name: Moth}]
set: {Fly/Wing: {active: false, components: {Flap: {reach: 7}}}}
)",
                    R"(
components: {Lamp: {picture: lamps/red, size: 3}, Hum: {}}
children:
  - {name: Fly, children: [{name: Wing, components: {Flap: {speed: 1, reach: 7}}, active: false}]}
  - {name: Moth}
name: Big
)");
    EXPECT_FALSE(Expander(content).Template("lamp"));
}

TEST_F(Templates, RowsRepeatANodeAndFillItsTemplate) {
    // `$number` counts from 1 and `$index` from 0, so the price 9 becomes slot 1. `when` drops a
    // row for false and for an empty list. The fields of a `shop.words` row fill the template's
    // parameters.
    ExpectExpansion(R"(
name: Shop
components: {Till: {prices: {fromTable: shop.prices}, sign: "$$2 or $3", code: "007"},
             Shelf: {tags: {fromTable: shop.prices, row: {slot: $index, text: $item coins}}}}
children:
  - {each: 2, name: "${number}st"}
  - {each: [{at: [1, 2], lit: true}, {at: [3, 4], lit: false}, {at: [5, 6], lit: []}], when: $lit, position: $at}
  - {each: shop.words, template: label, name: $key$index}
)",
                    R"(
name: Shop
components: {Till: {prices: [5, 9], sign: $2 or $3, code: "007"},
             Shelf: {tags: [{slot: 0, text: 5 coins}, {slot: 1, text: 9 coins}]}}
children:
  - {name: 1st}
  - {name: 2st}
  - {position: [1, 2]}
  - {components: {Label: {text: Hello}}, name: hi0}
  - {components: {Label: {text: Bye}}, name: bye1}
)");
}

TEST_F(Templates, AValueRemembersWhereItWasWritten) {
    const Value shop = Expand("children:\n  - {each: shop.words, template: label}");
    EXPECT_THAT(shop["children"].AsList()[1]["components"]["Label"]["text"].Origin(), testing::EndsWith("shop.yaml:4"));
    // A picture named in part by the includer is its mistake, and one named by the template alone is the template's.
    EXPECT_THAT(Expand("template: lamp\nwith:\n  color: red")["components"]["Lamp"]["picture"].Origin(),
                testing::EndsWith("test.yaml:3"));
    Write("templates/lamp.yaml", "params: {color: red}\ncomponents: {Lamp: {picture: lamps/$color}}");
    EXPECT_THAT(Expand("template: lamp")["components"]["Lamp"]["picture"].Origin(), testing::EndsWith("lamp.yaml:2"));
}

TEST_F(Templates, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"template: lmap", "unknown template \"lmap\""},
        {"template: test", "the template \"test\" includes itself"},
        {"template: lamp", "the parameter \"color\" needs a value"},
        {"children: [{template: label, with: {txet: a}}]", "the template has no parameter \"txet\""},
        {"position: $where", "unknown parameter \"where\""},
        {"postion: [1, 2]", "unknown key \"postion\""},
        {"name: Again", "\"name\" is given twice"},
        {"set: {Nobody: {active: false}}", "no node \"Nobody\" to set"},
        {"children: [{each: shop.toys}]", "the table \"shop\" has no \"toys\""},
        {"tags: a: b", "illegal map value"},
    };
    for (const auto& [line, message] : cases) {
        EXPECT_THAT(FaultOf([&, line = line] { Expand(std::string("name: Test\n") + line); }),
                    testing::EndsWith(std::string("test.yaml:2: ") + message));
    }
}

}  // namespace
