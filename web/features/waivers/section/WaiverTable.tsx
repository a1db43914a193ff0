import { Eye, PenLine } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { WaiverRecord } from '../model/WaiverRecord';
import { signatureMethodLabel } from '../rules/waiverLabels';
import { getWaiverTemplate } from '../templates/getWaiverTemplate';
import { waiverShortDate } from './waiverDates';
import { WaiverStatusBadge } from './WaiverStatusBadge';

export interface WaiverTableProps {
  waivers: readonly WaiverRecord[];
  onOpen: (waiver: WaiverRecord) => void;
  onSign: (waiver: WaiverRecord) => void;
}

export function WaiverTable({ waivers, onOpen, onSign }: WaiverTableProps) {
  const { t, language } = useT('waivers');
  return (
    <div className="table-wrap panel">
      <table className="wvr-table">
        <thead>
          <tr>
            <th>{t('table.waiver')}</th>
            <th>{t('table.customerInvoice')}</th>
            <th>{t('table.template')}</th>
            <th>{t('table.signature')}</th>
            <th>{t('table.status')}</th>
            <th className="wvr-actions-column">{t('table.actions')}</th>
          </tr>
        </thead>
        <tbody>
          {waivers.map((waiver) => (
            <tr key={waiver.id} className="wvr-clickable" onClick={() => onOpen(waiver)}>
              <td>
                <strong className="mono">{waiver.number}</strong>
                <small>{waiverShortDate(waiver.createdAt)}</small>
              </td>
              <td>
                {waiver.customerName}
                <small>{waiver.invoiceNumber || t('table.noInvoice')}</small>
              </td>
              <td>{getWaiverTemplate(waiver.templateId, language).title}</td>
              <td>
                {waiver.status === 'Signed' ? (
                  <>
                    {waiver.signerName}
                    <small>
                      {signatureMethodLabel(waiver.signatureMethod)} · {waiverShortDate(waiver.signedAt ?? '')}
                    </small>
                  </>
                ) : (
                  '—'
                )}
              </td>
              <td>
                <WaiverStatusBadge status={waiver.status} />
              </td>
              <td className="wvr-actions-column" onClick={(event) => event.stopPropagation()}>
                {waiver.status === 'Pending signature' ? (
                  <button type="button" className="wvr-row-action wvr-row-action--primary" aria-label={`${t('table.sign')} ${waiver.number}`} onClick={() => onSign(waiver)}>
                    <PenLine size={14} aria-hidden="true" />
                    {t('table.sign')}
                  </button>
                ) : (
                  <button type="button" className="wvr-row-action" aria-label={`${t('table.view')} ${waiver.number}`} onClick={() => onOpen(waiver)}>
                    <Eye size={14} aria-hidden="true" />
                    {t('table.view')}
                  </button>
                )}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </div>
  );
}
