import { Bell } from 'lucide-react';
import { useCallback, useRef, useState } from 'react';
import { useDismissOnOutside } from './useDismissOnOutside';

const NOTIFICATIONS = [
  'New online order #QMH-10482',
  'Inventory sync recommended',
  'Promotion expires in 3 days',
  'Five products are low in stock',
];

export function CommerceNotifications() {
  const [unread, setUnread] = useState(NOTIFICATIONS.length);
  const [open, setOpen] = useState(false);
  const ref = useRef<HTMLDivElement>(null);
  const close = useCallback(() => setOpen(false), []);
  useDismissOnOutside(ref, open, close);
  return (
    <div className="commerce-notifications" ref={ref}>
      <button type="button" className="icon-button" aria-label="Notifications" aria-expanded={open} onClick={() => setOpen((was) => !was)}>
        <Bell size={18} aria-hidden="true" />
        {unread > 0 ? <span className="notification-count">{unread}</span> : null}
      </button>
      {open ? (
        <div className="notification-panel" role="region" aria-label="Notifications">
          <div className="notification-head">
            <strong>Notifications</strong>
            <button type="button" onClick={() => setUnread(0)}>
              Mark all as read
            </button>
          </div>
          <ul>
            {NOTIFICATIONS.map((text, index) => (
              <li key={text}>
                <button type="button" className={index < unread ? 'unread' : undefined} onClick={() => setUnread((count) => Math.max(0, count - 1))}>
                  <strong>{text}</strong>
                  <small>{index + 2} minutes ago</small>
                </button>
              </li>
            ))}
          </ul>
        </div>
      ) : null}
    </div>
  );
}
