#pragma once
// The expression language of memo text: "[QryGnEmpre."NOM_EMPR"]", "[PAGE#]",
// "[COUNT(MasterData1,0)]", "(<LINE> MOD 2)<>0". Parsed once when a report starts, evaluated
// per print against a context that knows datasets, variables and system values.
#include "rtl/Variant.h"

#include <QString>
#include <memory>
#include <vector>

namespace report_detail {

struct ExprNode;
using ExprPtr = std::shared_ptr<ExprNode>;

struct ExprNode {
    enum Kind { Const, Field, Ident, Negate, Not, Binary, Call };
    Kind kind = Const;
    Variant value;            // Const
    QString name;             // Field: dataset; Ident: name; Binary: operator (upper case); Call: function
    QString field;            // Field: field name
    std::vector<ExprPtr> args;
    int aggregateId = -1;     // Call of an aggregate, set when the engine registers it
};

class ExprContext {
public:
    virtual ~ExprContext() = default;
    virtual Variant Field(const QString& dataset, const QString& field) = 0;
    // Variables and system values; raises for a name nothing supplies.
    virtual Variant Identifier(const QString& name) = 0;
    virtual Variant Aggregate(int id) = 0;
};

// Raises EParserError naming the expression and what was expected.
ExprPtr ParseExpression(const QString& text);
Variant Evaluate(const ExprNode& node, ExprContext& context);
bool IsAggregateName(const QString& function);
// Aggregate calls of an expression tree, outermost first.
void CollectAggregates(const ExprPtr& node, std::vector<ExprNode*>& out);

// A memo's text: literal pieces and bracketed expressions in order.
struct TextSegment {
    QString literal;
    ExprPtr expr;             // null for a literal piece
};
std::vector<TextSegment> ParseMemoText(const QString& text);

// The engine's plain value-to-text form: numbers as the platform prints them, Null and Empty
// as nothing.
QString ValueToText(const Variant& value);

} // namespace report_detail
