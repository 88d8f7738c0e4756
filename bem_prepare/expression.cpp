// muparser with the variables x, y, nx, ny and the parameters as constants.
#include "bem_prepare/expression.hpp"

#include <muParser.h>

#include <cmath>
#include <numbers>
#include <string>

namespace bem_prepare {
namespace {

struct Variables {
    double x = 0.0, y = 0.0, nx = 0.0, ny = 0.0;
};

// Parses `text` into `parser` (over `v` unless null); muparser reports
// syntax errors on the first evaluation, so that is done here too.
bool parse(const std::string& text, const Parameters& parameters, mu::Parser& parser, Variables* v, double& value,
           std::string& error) {
    try {
        if (v != nullptr) {
            parser.DefineVar("x", &v->x);
            parser.DefineVar("y", &v->y);
            parser.DefineVar("nx", &v->nx);
            parser.DefineVar("ny", &v->ny);
        }
        parser.DefineConst("pi", std::numbers::pi);
        for (const Parameter& p : parameters) parser.DefineConst(p.name, p.value);
        parser.SetExpr(text);
        value = parser.Eval();
    } catch (const mu::Parser::exception_type& failure) {
        error = failure.GetMsg();
        return false;
    }
    return true;
}

// What a refusal quotes of an expression: short enough to leave room for
// the rest of the message.
std::string quoted(const Expression& e) { return shortened(e.text, 120); }

}  // namespace

std::string shortened(const std::string& text, std::size_t most) {
    if (text.size() <= most) return text;
    const std::size_t keep = most > 5 ? most - 5 : 0;
    return text.substr(0, keep - keep / 2) + " ... " + text.substr(text.size() - keep / 2);
}

bool evaluate_constant(const std::string& text, const Parameters& parameters, double& value, std::string& error) {
    mu::Parser parser;
    return parse(text, parameters, parser, nullptr, value, error);
}

cli::Refusal check_expression(const Expression& e, const Parameters& parameters) {
    mu::Parser parser;
    Variables v;
    std::string error;
    double value = 0.0;
    if (!parse(e.text, parameters, parser, &v, value, error))
        return cli::refuse(e.line, "the expression \"%s\" of %s does not parse: %s", quoted(e).c_str(), e.key.c_str(),
                           shortened(error, 120).c_str());
    return cli::accepted();
}

cli::Refusal evaluate_expression(const Expression& e, const Parameters& parameters, Point at, Point normal,
                                 double& value) {
    mu::Parser parser;
    Variables v{at.x, at.y, normal.x, normal.y};
    std::string error;
    if (!parse(e.text, parameters, parser, &v, value, error))
        return cli::refuse(e.line, "the expression \"%s\" of %s does not parse: %s", quoted(e).c_str(), e.key.c_str(),
                           shortened(error, 120).c_str());
    if (!std::isfinite(value))
        return cli::refuse(e.line, "the expression \"%s\" of %s is not finite at (%.9g, %.9g): %g", quoted(e).c_str(),
                           e.key.c_str(), at.x, at.y, value);
    return cli::accepted();
}

}  // namespace bem_prepare
