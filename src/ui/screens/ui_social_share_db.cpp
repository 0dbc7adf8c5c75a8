/*
 * After the base screen's handling, a share click opens m_ShareURL unless the platform is mobile;
 * other items do nothing more here.
 */
#include "ui/screens/ui_social_share_db.h"

#include "platform/engine.h"
#include "platform/game_object.h"
#include "ui/ui_item.h"

namespace vantrel {

void UISocialShareDb::OnClick(UIItem* item, const vt::PointerEventData* eventData) {
    UIScreen::OnClick(item, eventData);
    if (item->gameObject()->name != "BtnFbShare") return;
    if (!vt::Application::isMobilePlatform()) vt::Application::OpenURL(m_ShareURL);
}

}  // namespace vantrel
