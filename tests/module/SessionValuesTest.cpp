#include "module/UPARAREP.h"
#include "report/UNmZALPO.h"
#include "vcl/TForm.h"
#include "vcl/TSizeConstraints.h"

#include <gtest/gtest.h>

TEST(BaseWindow, ResizeSetsOnlyTheMaximumSizes)
{
    std::unique_ptr<TFrmNmTovex> form(TForm::Create<TFrmNmTovex>(nullptr));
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
