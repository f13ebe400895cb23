#pragma once
// Shows a picture: at its own size from the corner, centred, or stretched over the control
// (keeping its proportions with Proportional).
#include "vcl/TControl.h"

#include <memory>

class QPainter;
class TPicture;

class TImage : public TControl {
    VELMOR_CLASS(TImage, TControl)
    explicit TImage(TComponent* owner);
    ~TImage() override;

    TPicture* Picture() const { return m_picture.get(); }
    bool Stretch() const { return m_stretch; }
    void SetStretch(bool v);
    bool Center() const { return m_center; }
    void SetCenter(bool v);
    bool Proportional() const { return m_proportional; }
    void SetProportional(bool v);
    bool Transparent() const { return m_transparent; }
    void SetTransparent(bool v);

protected:
    void PaintImage(QPainter& p);

private:
    std::unique_ptr<TPicture> m_picture;
    bool m_stretch = false, m_center = false, m_proportional = false, m_transparent = false;
};
