// The grammar actions' dispatch table and the shapes of the productions.
#include "parser/actions/action_frame.h"

#include <array>
#include <string>

#include "parser/parse_tables.h"
#include "support/contract.h"

namespace {

constexpr int production_count = 399;

// The value-kind string of production r's right-hand side: '1' for a symbol
// without a node, '2' for a node-valued one.
const char* rhs_kinds(int r) {
    return sx_tables::yyrhs_kinds[r];
}

std::array<SX_PRODUCTION_SHAPE, production_count + 1> make_shapes() {
    std::array<SX_PRODUCTION_SHAPE, production_count + 1> t{};
    for (int r = 1; r <= production_count; ++r) {
        SX_PRODUCTION_SHAPE& shape = t[r];
        shape.length = sx_tables::yyr2[r];
        check_invariant(shape.length <= SX_PRODUCTION_SHAPE::max_length, "SX_ACTION_FRAME.make_shapes");
        const char* kinds = rhs_kinds(r);
        int later = 0;
        for (int k = shape.length; k >= 1; --k) {
            if (kinds[k - 1] == '2') {
                shape.later[k - 1] = static_cast<signed char>(later++);
            } else {
                shape.later[k - 1] = -1;
            }
        }
        shape.nodes = later;
    }
    return t;
}

template <int K>
void note_pass(SX_DISPATCH& d, int r) {
    if (d.action[r] != &sx_action_shapes::pass<K>) return;
    signed char later = sx_production_shapes[r].later[K - 1];
    if (K <= sx_production_shapes[r].length && later >= 0) d.passes[r] = later;
}

}  // namespace

// The tables it reads are constants, so this is ready before main runs.
const std::array<SX_PRODUCTION_SHAPE, production_count + 1> sx_production_shapes = make_shapes();

const SX_DISPATCH& sx_dispatch() {
    static const SX_DISPATCH table = [] {
        SX_DISPATCH d{};
        sx_install_class_actions(d.action.data());
        sx_install_feature_actions(d.action.data());
        sx_install_instruction_actions(d.action.data());
        for (int r = 1; r <= production_count; ++r) {
            check_invariant(d.action[r] != nullptr, "SX_EIFFEL_PARSER.yy_do_action", "every_production_has_an_action");
            d.passes[r] = d.action[r] == &sx_action_shapes::yields_void ? -1 : -2;
            note_pass<1>(d, r);
            note_pass<2>(d, r);
            note_pass<3>(d, r);
            note_pass<4>(d, r);
        }
        return d;
    }();
    return table;
}
