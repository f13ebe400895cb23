/*
 * Checks how components handle ownership, names and removal notices. An owner keeps its children
 * in an indexed list and frees them when it goes, while a logging subclass writes its tag to a
 * string list from its destructor, so the order of destruction can be read afterwards. The same
 * subclass holds a plain pointer to another component and relies on the removal notice to clear
 * it.
 */
#include "VclTestPrint_p.h"
#include "rtl/Exception.h"
#include "vcl/TComponent.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Records its destruction and what it is told about others.
class TTstTracked : public TComponent {
public:
    TTstTracked(TComponent* owner, QString tag, QStringList* log) : TComponent(owner), m_tag(std::move(tag)), m_log(log) {}
    // The suffix appears only when the object is marked as going and has no owner any more, so a
    // component deleted directly logs its bare tag.
    ~TTstTracked() override
    {
        // Freed by its owner: already out of the owner's list and marked as going.
        m_log->append(m_tag + (IsDestroying() && !Owner() ? QStringLiteral("(owner going)") : QString()));
    }
    // Not owned: Notification nulls it once the watched component is reported as removed.
    TComponent* watched = nullptr;

protected:
    void Notification(TComponent* component, TOperation operation) override
    {
        if (operation == TOperation::opRemove && component == watched)
            watched = nullptr;
        TComponent::Notification(component, operation);
    }

private:
    QString m_tag;
    // Borrowed: the list must outlive the object, because the destructor appends to it. Both tests
    // that use it declare the log before the owners.
    QStringList* m_log;
};

} // namespace

TEST(ComponentTest, OwnerFreesWhatItOwnsLastFirst)
{
    QStringList log;
    auto owner = std::make_unique<TComponent>(nullptr);
    new TTstTracked(owner.get(), QStringLiteral("a"), &log);
    auto* b = new TTstTracked(owner.get(), QStringLiteral("b"), &log);
    new TTstTracked(owner.get(), QStringLiteral("c"), &log);
    EXPECT_EQ(b->ComponentIndex(), 1);

    delete b;   // leaves its owner
    EXPECT_EQ(owner->ComponentCount(), 2);
    // Indexes close up after a removal: c moves from 2 to 1.
    EXPECT_EQ(owner->Components(1)->ComponentIndex(), 1);
    try {
        owner->Components(2);
        FAIL() << "no error";
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("List index out of bounds (2)"));
    }
    owner.reset();
    EXPECT_EQ(log, QStringList({"b", "c(owner going)", "a(owner going)"}));
}

TEST(ComponentTest, NamesAreIdentifiersUniqueWithinTheOwnerWithoutRegardToCase)
{
    TComponent owner(nullptr);
    auto* btn = new TComponent(&owner);
    btn->SetName(QStringLiteral("BtnOk"));
    auto* other = new TComponent(&owner);

    struct Row { const char* name; const char* error; };
    const Row rows[] = {
        {"_Pnl2", nullptr},
        {"", nullptr},
        {"2Pnl", "'2Pnl' is not a valid component name"},
        {"Pnl Hint", "'Pnl Hint' is not a valid component name"},
        {"Año", "'Año' is not a valid component name"},
        {"btnok", "A component named btnok already exists"},
    };
    // The rows run in order on one component, so the empty name is accepted after _Pnl2 and clears
    // it.
    for (const Row& r : rows) {
        const QString name = QString::fromUtf8(r.name);
        if (!r.error) {
            EXPECT_NO_THROW(other->SetName(name)) << r.name;
            EXPECT_EQ(other->Name(), name);
            continue;
        }
        try {
            other->SetName(name);
            ADD_FAILURE() << "no error for " << r.name;
        } catch (const EComponentError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(r.error));
        }
    }
    EXPECT_NO_THROW(btn->SetName(QStringLiteral("BTNOK")));   // its own name in other letters
    EXPECT_EQ(owner.FindComponent(QStringLiteral("btnOK")), btn);
    EXPECT_EQ(owner.FindComponent(QStringLiteral("Nope")), nullptr);
    // The last name accepted for other was the empty one, yet a search for an empty name finds no
    // component.
    EXPECT_EQ(owner.FindComponent(QString()), nullptr);

    // Moving a component to an owner that already holds its name fails and keeps it where it was.
    TComponent second(nullptr);
    (new TComponent(&second))->SetName(QStringLiteral("BtnOk"));
    // btn is called BTNOK by now, so the clash with BtnOk is found without regard to case here
    // too.
    EXPECT_THROW(second.InsertComponent(btn), EComponentError);
}

TEST(ComponentTest, FreeNotificationClearsReferencesEitherWay)
{
    QStringList log;
    TComponent formA(nullptr), formB(nullptr);
    auto* holder = new TTstTracked(&formA, QStringLiteral("holder"), &log);
    auto* target = new TTstTracked(&formB, QStringLiteral("target"), &log);
    holder->watched = target;
    // The two have different owners, so holder has to register with target to hear of its removal.
    holder->FreeNotification(target);
    delete target;
    EXPECT_EQ(holder->watched, nullptr);

    // The holder goes first: the target no longer knows it and frees without touching it.
    auto* target2 = new TTstTracked(&formB, QStringLiteral("target2"), &log);
    holder->watched = target2;
    holder->FreeNotification(target2);
    target2->watched = holder;
    target2->FreeNotification(holder);
    delete holder;
    EXPECT_EQ(target2->watched, nullptr);
    delete target2;
    // All three were deleted directly while their forms lived, so no tag carries the suffix.
    EXPECT_EQ(log, QStringList({"target", "holder", "target2"}));
}
