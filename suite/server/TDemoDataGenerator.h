#pragma once
// Fills the server's database with a deterministic demo: companies with logos, chart of
// accounts, concepts with their account relations, cost centres, levels, business units,
// social-security entities, third parties with names and surnames, beneficiaries, counterparty
// relations of every type, the payroll parameter, political divisions, users, programs and
// rights, and posting lines of every accounting type (N, A, P, S) and both natures (D, C), some
// without a counterparty. The same options give the same rows. Every table the demo writes is
// emptied first; it all runs in one transaction with prepared inserts.
#include <QString>
#include <map>

class TServerDatabase;

struct TDemoDataOptions {
    int Companies = 3;
    int Lines = 10000;          // posting lines over all companies
    quint64 Seed = 1;
    QString DemoPassword;       // the password of user DEMO; empty leaves DEMO without one
};

class TDemoDataGenerator {
public:
    static constexpr const char* DemoUser = "DEMO";
    static constexpr const char* Program = "VNmZalpo";

    // Returns the rows written per table. Raises EDatabaseError (nothing is kept then) or
    // EConvertError for options out of range (companies 1..999, lines >= 0).
    static std::map<QString, int> Generate(TServerDatabase& db, const TDemoDataOptions& options);
};
