import { Bell } from 'lucide-react';
import { useRef, useState } from 'react';
import { useT } from '../../core/i18n/useT';
import { useOutsideDismiss } from '../../core/suite/useOutsideDismiss';

/** Nothing feeds notifications in this system, so the popover always says so. */
export function NotificationsMenu() {
  const { t } = useT('shell');
  const [open, setOpen] = useState(false);
  const wrap = useRef<HTMLDivElement>(null);
  useOutsideDismiss(wrap, open, () => setOpen(false));
  return (
    <div className="notification-wrap" ref={wrap}>
      <button
        type="button"
        className="icon-button notification-button"
        aria-label={t('notifications.title')}
        aria-expanded={open}
        onClick={() => setOpen((was) => !was)}
      >
        <Bell size={18} aria-hidden="true" />
      </button>
      {open && (
        <div className="notification-popover">
          <div className="notification-head">
            <h2>{t('notifications.title')}</h2>
          </div>
          <p className="notification-empty">{t('notifications.empty')}</p>
        </div>
      )}
    </div>
  );
}
