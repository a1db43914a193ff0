import { FileDown, History } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { ModalDialog } from '../../../core/ui/ModalDialog';
import { formatAuditDate } from '../section/formatAuditDate';
import type { TrailEvent } from './TrailEvent';
import { DialogHeader } from '../../../core/section/DialogHeader';

export function MovementEventDialog({ event, onClose, onExport }: { event: TrailEvent; onClose: () => void; onExport: () => void }) {
  const { t } = useT('audit');
  return (
    <ModalDialog labelledBy="movement-detail-title" overlayClassName="audit-modal-overlay" className="audit-detail-modal" onDismiss={onClose}>
      <DialogHeader
        className="audit-modal-header"
        icon={
          <span className="audit-detail-icon">
            <History size={18} aria-hidden="true" />
          </span>
        }
        titleId="movement-detail-title"
        title={t('detail.title')}
        subtitle={<small>#{event.id}</small>}
        close={{ label: t('detail.closeLabel'), className: 'icon-button', iconSize: 16, onClose }}
      />
      <div className="audit-detail-body">
        <dl className="audit-event-summary">
          <div>
            <dt>{t('detail.eventType')}</dt>
            <dd>{event.eventType}</dd>
          </div>
          <div>
            <dt>{t('detail.timestamp')}</dt>
            <dd>{formatAuditDate(event.timestamp, true)}</dd>
          </div>
          <div>
            <dt>{t('detail.performedBy')}</dt>
            <dd>{event.detail}</dd>
          </div>
        </dl>
        <h3>{t('detail.productInfo')}</h3>
        <dl className="audit-product-info">
          <div>
            <dt>{t('detail.product')}</dt>
            <dd>{event.product}</dd>
          </div>
          <div>
            <dt>{t('detail.sku')}</dt>
            <dd>{event.sku}</dd>
          </div>
          <div>
            <dt>{t('detail.location')}</dt>
            <dd>{event.location}</dd>
          </div>
        </dl>
        <h3>{t('detail.changeLog')}</h3>
        <table className="audit-change-log">
          <thead>
            <tr>
              <th scope="col">{t('detail.field')}</th>
              <th scope="col">{t('detail.previous')}</th>
              <th scope="col">{t('detail.next')}</th>
            </tr>
          </thead>
          <tbody>
            {event.changes.map((change) => (
              <tr key={change.field}>
                <td>{change.field}</td>
                <td>{change.previous}</td>
                <td>
                  <strong>{change.next}</strong>
                </td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      <footer className="audit-modal-footer">
        <button type="button" className="button button--secondary" onClick={onExport}>
          <FileDown size={16} aria-hidden="true" />
          {t('detail.exportPdf')}
        </button>
        <button type="button" className="button button--primary" onClick={onClose}>
          {t('close')}
        </button>
      </footer>
    </ModalDialog>
  );
}
