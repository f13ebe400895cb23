#include "module/UPARAREP.h"
#include "report/UNmZALPO.h"
#include "vcl/ResourceLoader.h"
#include "vcl/TForm.h"
#include "vcl/TSizeConstraints.h"

#include <gtest/gtest.h>

TEST(BaseWindow, ResizeSetsOnlyTheMaximumSizes)
{
    // From its resources only: shown, the window would start a session.
    // Freed as its owner would free it, so its OnDestroy runs while the whole window exists.
    const auto free = [](TFrmNmTovex* f) { f->Free(); };
    std::unique_ptr<TFrmNmTovex, decltype(free)> form(CreateFromResource<TFrmNmTovex>(nullptr), free);
    const int minH = form->Constraints()->MinHeight(), minW = form->Constraints()->MinWidth();
    form->CambiarTamano(600, 800);
    EXPECT_EQ(form->Constraints()->MaxHeight(), 582);
    EXPECT_EQ(form->Constraints()->MaxWidth(), 798);
    form->CambiarAltura(700);
    EXPECT_EQ(form->Constraints()->MaxHeight(), 682);
    EXPECT_EQ(form->Constraints()->MaxWidth(), 798);
    EXPECT_EQ(form->Constraints()->MinHeight(), minH);
    EXPECT_EQ(form->Constraints()->MinWidth(), minW);
}
