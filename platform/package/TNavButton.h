#pragma once
// One button of the dataset navigator (TVNavegador), the child control its class name names.
#include "vcl/TButton.h"

enum class TNavigateBtn { nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel,
                          nbRefresh, nbPriorPage, nbNextPage };
constexpr int NavButtonCount = 12;

class TNavButton : public TButton {
    VELMOR_CLASS(TNavButton, TButton)
    explicit TNavButton(TComponent* owner);

    TNavigateBtn Index() const { return m_index; }
    void SetIndex(TNavigateBtn index) { m_index = index; }

private:
    TNavigateBtn m_index = TNavigateBtn::nbFirst;
};
