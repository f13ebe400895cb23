#pragma once
// The base of every object of a template: pages, bands and the views on them. A band's Top is
// its design position; the engine stacks bands as they print.
#include "report/TReportObject.h"

class TfrxDBDataset;
namespace report_detail {
class ObjectLayout;
struct LaidObject;
}
class TfrxReport;

class TfrxComponent : public TReportObject {
    VELMOR_CLASS(TfrxComponent, TReportObject)
    explicit TfrxComponent(TComponent* owner);

    // The report of the page this object lies on; nullptr while it lies on none.
    virtual TfrxReport* Report() const;

    // Script handlers, bound by name to published methods of the template's owner; Sender is
    // this object.
    const TNotifyEvent& OnBeforePrint() const { return m_onBeforePrint; }
    void SetOnBeforePrint(TNotifyEvent e) { m_onBeforePrint = std::move(e); }
    const TNotifyEvent& OnAfterPrint() const { return m_onAfterPrint; }
    void SetOnAfterPrint(TNotifyEvent e) { m_onAfterPrint = std::move(e); }

    // The dataset a data band or a bound view reads: the component, else its user name in the
    // report. Only the classes that bind data publish them. A freed dataset unbinds itself.
    TfrxDBDataset* DataSet() const { return m_dataSet; }
    void SetDataSet(TfrxDBDataset* dataSet);
    const QString& DataSetName() const { return m_dataSetName; }
    void SetDataSetName(const QString& name) { m_dataSetName = name; }
    // The user name of the dataset a bound object reads; raises for an object bound to none.
    QString BoundDataSetName() const;

    // Adds what the object prints to its laid form; an object that prints nothing keeps none.
    virtual void LayOut(report_detail::ObjectLayout&, report_detail::LaidObject&, bool /*bandStretches*/) {}

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TNotifyEvent m_onBeforePrint, m_onAfterPrint;
    TfrxDBDataset* m_dataSet = nullptr;
    QString m_dataSetName;
};
