import { Eye, PenLine } from 'lucide-react';
import { useMemo } from 'react';
import { useT } from '../../../core/i18n/useT';
import type { SectionColumn } from '../../../core/section/SectionColumn';
import { SectionTable } from '../../../core/section/SectionTable';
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
  const columns = useMemo<SectionColumn<WaiverRecord>[]>(
    () => [
      {
        key: 'waiver',
        header: t('table.waiver'),
        cell: (waiver) => (
          <>
            <strong className="mono">{waiver.number}</strong>
            <small>{waiverShortDate(waiver.createdAt)}</small>
          </>
        ),
      },
      {
        key: 'customer',
        header: t('table.customerInvoice'),
        cell: (waiver) => (
          <>
            {waiver.customerName}
            <small>{waiver.invoiceNumber || t('table.noInvoice')}</small>
          </>
        ),
      },
      { key: 'template', header: t('table.template'), cell: (waiver) => getWaiverTemplate(waiver.templateId, language).title },
      {
        key: 'signature',
        header: t('table.signature'),
        cell: (waiver) =>
          waiver.status === 'Signed' ? (
            <>
              {waiver.signerName}
              <small>
                {signatureMethodLabel(waiver.signatureMethod)} · {waiverShortDate(waiver.signedAt ?? '')}
              </small>
            </>
          ) : (
            '—'
          ),
      },
      { key: 'status', header: t('table.status'), cell: (waiver) => <WaiverStatusBadge status={waiver.status} /> },
      {
        key: 'actions',
        header: t('table.actions'),
        className: 'wvr-actions-column',
        actions: true,
        cell: (waiver) =>
          waiver.status === 'Pending signature' ? (
            <button type="button" className="wvr-row-action wvr-row-action--primary" aria-label={`${t('table.sign')} ${waiver.number}`} onClick={() => onSign(waiver)}>
              <PenLine size={14} aria-hidden="true" />
              {t('table.sign')}
            </button>
          ) : (
            <button type="button" className="wvr-row-action" aria-label={`${t('table.view')} ${waiver.number}`} onClick={() => onOpen(waiver)}>
              <Eye size={14} aria-hidden="true" />
              {t('table.view')}
            </button>
          ),
      },
    ],
    [t, language, onOpen, onSign],
  );
  return <SectionTable className="wvr-table" frameClassName="panel" rowClassName="wvr-clickable" rows={waivers} columns={columns} rowKey={(waiver) => waiver.id} onActivate={onOpen} />;
}
