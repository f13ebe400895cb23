/*
 * Loads a data module from resource text and checks that datasets, their fields, events,
 * references and parameters come out wired together. Two small classes stand for a real module and
 * a query; registering them ties the names used in the text to their methods and properties. The
 * text is parsed first and then applied to an existing root object, which becomes the owner of
 * what is created. Other tests cover parameter items alone, next to parameters the SQL has already
 * made, and texts the loader has to refuse.
 */
#include "data/TClientDataSet.h"
#include "data/TDataSource.h"
#include "data/TParamItem.h"
#include "data/TParamsCollection.h"
#include "data/TParams.h"
#include "data/TStringField.h"
#include "rtl/Exception.h"
#include "vcl/ClassRegistry.h"
#include "vcl/ResourceLoader.h"
#include "vcl/ResourceParser.h"

#include <gtest/gtest.h>

namespace {
// A data module root with a calculated-fields handler, and a dataset with a Params collection.
class TTstDtm : public TComponent {
    VELMOR_CLASS(TTstDtm, TComponent)
    using TComponent::TComponent;
    // Runs as the OnCalcFields event of QryMov. It may assign the calculated field although the
    // dataset is in no edit mode, and it counts its calls so that needless recalculation shows.
    void QryMovCalcFields(TDataSet* DataSet)
    {
        ++calcs;
        DataSet->FieldByName(QStringLiteral("DtfNmbCuenta"))->SetAsString(QStringLiteral("calc"));
    }
    int calcs = 0;
};

class TTstQuery : public TClientDataSet {
    VELMOR_CLASS(TTstQuery, TClientDataSet)
    explicit TTstQuery(TComponent* owner) : TClientDataSet(owner), paramsCollection(params) {}
    // The accessor is const but the loader has to fill the collection, hence the cast. The pointer
    // refers to a member, so it is valid only as long as the query and must not be deleted.
    TParamsCollection* ParamsCollection() const { return const_cast<TParamsCollection*>(&paramsCollection); }
    TParams params;
    // Has to stay below params: members are built in declaration order, and the constructor hands
    // params to this collection.
    TParamsCollection paramsCollection;
};
}  // namespace

// Makes the method findable by the name that the resource text gives in "OnCalcFields =
// QryMovCalcFields".
VELMOR_REGISTER_CLASS(TTstDtm, c)
{
    c.Method("QryMovCalcFields", &TTstDtm::QryMovCalcFields);
}

// Params is registered as an object property, so the items in the text go into the collection the
// query already has instead of replacing it.
VELMOR_REGISTER_CLASS(TTstQuery, c)
{
    c.Object("Params", &TTstQuery::ParamsCollection);
}

namespace {
// QryMov has one field for each case the loader must tell apart: two stored ones, a calculated one
// and a lookup. The lookup matches its KeyFields, here COD_EMPR, against cod_enti in CdsEnti.
// CdsEnti and QryMov are named as values by other objects, so those names have to be resolved to
// components.
const char* kModule = R"(object TstDtm: TTstDtm
  object CdsEnti: TClientDataSet
    IndexFieldNames = 'cod_enti'
    Left = 40
    Top = 8
  end
  object QryMov: TClientDataSet
    Filter = 'cod_empr > 0'
    OnCalcFields = QryMovCalcFields
    object QryMovCOD_EMPR: TSmallintField
      DisplayLabel = 'Codigo Empresa'
      FieldName = 'COD_EMPR'
      Required = True
    end
    object QryMovCOD_CUEN: TStringField
      FieldName = 'COD_CUEN'
      FixedChar = True
      Size = 16
    end
    object QryMovDtfNmbCuenta: TStringField
      FieldKind = fkCalculated
      FieldName = 'DtfNmbCuenta'
      Size = 80
      Calculated = True
    end
    object QryMovDtfNmbEntidad: TStringField
      FieldKind = fkLookup
      FieldName = 'DtfNmbEntidad'
      LookupDataSet = CdsEnti
      LookupKeyFields = 'cod_enti'
      LookupResultField = 'nom_enti'
      KeyFields = 'COD_EMPR'
      Size = 40
      Lookup = True
    end
  end
  object DsMov: TDataSource
    DataSet = QryMov
  end
  object QryPar: TTstQuery
    Params = <
      item
        DataType = ftSmallint
        Name = 'CODEMPR'
        ParamType = ptUnknown
      end
      item
        DataType = ftString
        Name = 'CODTERC'
        ParamType = ptInput
      end>
  end
end
)";
}  // namespace

// Checks the loaded objects first, then opens the dataset to see that the fields and the event
// also work, and last the parameters.
TEST(DataResource, PersistentFieldsEventsReferencesAndParams)
{
    TTstDtm dtm(nullptr);
    ReadComponentResource(&dtm, ParseResource(QString::fromUtf8(kModule), QStringLiteral("TstDtm")));
    auto* mov = static_cast<TClientDataSet*>(dtm.FindComponent(QStringLiteral("QryMov")));
    ASSERT_NE(mov, nullptr);
    ASSERT_EQ(mov->FieldCount(), 4);
    TField* empr = mov->Fields()[0];
    EXPECT_EQ(empr->Owner(), &dtm);   // the module owns its fields; the dataset lists them
    EXPECT_EQ(empr->ClassName(), QStringLiteral("TSmallintField"));
    EXPECT_EQ(empr->DisplayLabel(), QStringLiteral("Codigo Empresa"));
    EXPECT_TRUE(empr->Required());
    // FixedChar = True turns what the class TStringField alone would make a plain string into a
    // fixed-length one.
    EXPECT_EQ(mov->Fields()[1]->DataType(), ftFixedChar);
    EXPECT_EQ(mov->Fields()[2]->FieldKind(), fkCalculated);
    TField* lookup = mov->Fields()[3];
    EXPECT_EQ(lookup->FieldKind(), fkLookup);
    EXPECT_EQ(lookup->LookupDataSet(), dtm.FindComponent(QStringLiteral("CdsEnti")));
    EXPECT_EQ(static_cast<TDataSource*>(dtm.FindComponent(QStringLiteral("DsMov")))->DataSet(), mov);
    EXPECT_EQ(mov->Filter(), QStringLiteral("cod_empr > 0"));
    // The resource sets only the filter text; a filter has no effect until Filtered is switched
    // on.
    EXPECT_FALSE(mov->Filtered());

    mov->CreateDataSet();   // from the persistent data fields
    // Two of the four fields are stored; the calculated and the lookup field get no definition
    // because they hold no data of their own.
    EXPECT_EQ(mov->FieldDefs().Count(), 2);
    mov->Append();
    // COD_EMPR was loaded as required, so Post would refuse the record without it.
    empr->SetAsInteger(1);
    mov->Post();
    EXPECT_EQ(mov->FieldByName(QStringLiteral("DtfNmbCuenta"))->AsString(), QStringLiteral("calc"));
    // One posted record and one read cost a single calculation.
    EXPECT_EQ(dtm.calcs, 1);

    auto* par = static_cast<TTstQuery*>(dtm.FindComponent(QStringLiteral("QryPar")));
    ASSERT_EQ(par->params.Count(), 2);
    EXPECT_EQ(par->params[0].Name(), QStringLiteral("CODEMPR"));
    EXPECT_EQ(par->params[0].DataType(), ftSmallint);
    EXPECT_EQ(par->params[0].ParamType(), ptUnknown);
    EXPECT_EQ(par->params[1].DataType(), ftString);
    EXPECT_EQ(par->params[1].ParamType(), ptInput);
}

TEST(DataResource, ParamsItemsDescribeParametersTheSqlAlreadyMade)
{
    // The loader clears a collection and adds its items; the SQL text was read first.
    TParams params;
    params.ParseSQL(QStringLiteral("where a = :CODEMPR and b = :CODTERC"), true);
    TParamsCollection items(params);
    // Clearing the items leaves the two parameters made from the SQL in place, as the count of 2
    // below shows.
    items.Clear();
    auto* first = static_cast<TParamItem*>(items.Add());
    // Naming the item ties it to the parameter of that name, so type and kind go to the existing
    // CODEMPR and no third parameter appears.
    first->SetName(QStringLiteral("CODEMPR"));
    first->SetDataType(ftSmallint);
    first->SetParamType(ptUnknown);
    ASSERT_EQ(params.Count(), 2);
    EXPECT_EQ(params[0].DataType(), ftSmallint);
    EXPECT_EQ(params[0].ParamType(), ptUnknown);
    EXPECT_EQ(params[1].Name(), QStringLiteral("CODTERC"));
    // Unlike Clear, deleting a single item removes its parameter, and CODTERC moves to index 0.
    items.Delete(0);
    ASSERT_EQ(params.Count(), 1);
    EXPECT_EQ(params[0].Name(), QStringLiteral("CODTERC"));

    // In a plain collection the item keeps what the resource said, for its dataset to read.
    TCollection plain(TParamItem::StaticClass());
    auto* item = static_cast<TParamItem*>(plain.Add());
    item->SetName(QStringLiteral("P_COD_EMPR"));
    item->SetDataType(ftSmallint);
    // With no parameter list behind it there is nothing to point to, so the item itself stores the
    // name and type.
    EXPECT_EQ(item->Param(), nullptr);
    EXPECT_EQ(item->Name(), QStringLiteral("P_COD_EMPR"));
    EXPECT_EQ(item->DataType(), ftSmallint);
}

TEST(DataResource, UnknownPropertyAndFieldOutsideADatasetAreErrors)
{
    // In order: a misspelt property, a field that has no dataset around it, and a value its
    // enumeration does not have.
    const char* bad[] = {
        "object TstDtm: TTstDtm\n  object Q: TClientDataSet\n    object QF: TStringField\n      FieldName = 'F'\n      Sise = 3\n    end\n  end\nend\n",
        "object TstDtm: TTstDtm\n  object QF: TStringField\n    FieldName = 'F'\n  end\nend\n",
        "object TstDtm: TTstDtm\n  object Q: TClientDataSet\n    object QF: TStringField\n      FieldKind = fkNothing\n    end\n  end\nend\n",
    };
    for (const char* text : bad) {
        // A new module for each text, since a failed load may already have created some
        // components.
        TTstDtm dtm(nullptr);
        EXPECT_THROW(ReadComponentResource(&dtm, ParseResource(QString::fromUtf8(text), QStringLiteral("TstDtm"))), Exception)
            << text;
    }
    // The loop has shown that the first text throws; here the message must also name the property,
    // so that the author of a resource can find it.
    TTstDtm dtm(nullptr);
    try {
        ReadComponentResource(&dtm, ParseResource(QString::fromUtf8(bad[0]), QStringLiteral("TstDtm")));
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Sise"))) << e.Message().toStdString();
    }
}
