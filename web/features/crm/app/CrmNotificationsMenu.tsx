import { Bell } from 'lucide-react';
import type { CrmNotification } from './crmNotifications';

interface CrmNotificationsMenuProps {
  notifications: readonly CrmNotification[];
  readIds: ReadonlySet<string>;
  open: boolean;
  onToggle: () => void;
  onMarkAllRead: () => void;
  onChoose: (notification: CrmNotification) => void;
}

export function CrmNotificationsMenu({ notifications, readIds, open, onToggle, onMarkAllRead, onChoose }: CrmNotificationsMenuProps) {
  const unread = notifications.filter((notification) => !readIds.has(notification.id)).length;
  return (
    <div className="crm-notify">
      <button type="button" className="crm-icon-button" aria-label="Notifications" aria-expanded={open} onClick={onToggle}>
        <Bell size={18} aria-hidden="true" />
        {unread > 0 && <span className="crm-notify-count">{unread}</span>}
      </button>
      {open && (
        <div className="crm-notify-panel" role="region" aria-label="Notifications">
          <div className="crm-notify-head">
            <strong>Notifications</strong>
            <button type="button" className="crm-link-button" onClick={onMarkAllRead}>
              Mark all as read
            </button>
          </div>
          {notifications.length === 0 ? (
            <p className="crm-notify-empty">You&apos;re all caught up.</p>
          ) : (
            <ul>
              {notifications.map((notification) => (
                <li key={notification.id}>
                  <button type="button" className="crm-notify-item" onClick={() => onChoose(notification)}>
                    <span className={readIds.has(notification.id) ? 'crm-notify-dot' : 'crm-notify-dot is-unread'} aria-hidden="true" />
                    <span>
                      <strong>{notification.title}</strong>
                      <small>{notification.meta}</small>
                    </span>
                  </button>
                </li>
              ))}
            </ul>
          )}
        </div>
      )}
    </div>
  );
}
