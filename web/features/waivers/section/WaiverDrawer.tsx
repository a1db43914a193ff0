import { ArrowUpRight, Ban, FileCheck2, FilePenLine } from 'lucide-react';
import { useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionDrawer } from '../../../core/section/SectionDrawer';
import { SectionDrawerHeader } from '../../../core/section/SectionDrawerHeader';
import { WaiverDocument } from '../documents/WaiverDocument';
import { WaiverPdfButtons, type NoticeKind } from '../documents/WaiverPdfButtons';
import type { WaiverStoreInfo } from '../documents/WaiverStoreInfo';
import type { WaiverRecord } from '../model/WaiverRecord';
import { getWaiverTemplate } from '../templates/getWaiverTemplate';
import { waiverShortDate, waiverShortDateTime } from './waiverDates';
import { waiverHistory } from './waiverHistory';
import { WaiverStatusBadge } from './WaiverStatusBadge';
import { WaiverVoidForm } from './WaiverVoidForm';
import { useWholeWaiver } from './useWholeWaiver';

export interface WaiverDrawerProps {
  waiver: WaiverRecord | null;
  store: WaiverStoreInfo;
  onClose: () => void;
  onSign: (waiver: WaiverRecord) => void;
  onVoid: (waiver: WaiverRecord, reason: string) => Promise<void>;
  onOpenInvoice?: (invoiceNumber: string) => void;
  onNotice: (message: string, kind: NoticeKind) => void;
}

export function WaiverDrawer({ waiver, ...props }: WaiverDrawerProps) {
  const { t } = useT('waivers');
  return (
    <SectionDrawer
      open={waiver !== null}
      onClose={props.onClose}
      portal
      keepMounted={false}
      className="wvr-drawer"
      openClassName="wvr-drawer--open"
      backdropClassName="wvr-drawer-backdrop"
      backdropOpenClassName="wvr-drawer-backdrop--open"
      label={t('drawer.aria')}
    >
      {/* Keyed by the waiver, so another waiver starts without the void form and its errors. */}
      {waiver && <DrawerContent key={waiver.id} waiver={waiver} {...props} />}
    </SectionDrawer>
  );
}

function DrawerContent({ waiver, store, onClose, onSign, onVoid, onOpenInvoice, onNotice }: WaiverDrawerProps & { waiver: WaiverRecord }) {
  const { t, language } = useT('waivers');
  const [voiding, setVoiding] = useState(false);
  const template = getWaiverTemplate(waiver.templateId, waiver.language);
  const whole = useWholeWaiver(waiver);
  const pending = waiver.status === 'Pending signature';
  const history = waiverHistory(waiver);
  let signature = t('drawer.waiting');
  if (waiver.status === 'Signed')
    signature = `${waiver.signerName ?? ''} · ${t(waiver.signatureMethod === 'Paper' ? 'drawer.signedOnPaper' : 'drawer.signedOnScreen')} · ${waiverShortDateTime(waiver.signedAt ?? '')}`;
  else if (waiver.status === 'Voided') signature = waiver.signedAt ? `${waiver.signerName ?? ''} · ${t(waiver.signatureMethod === 'Paper' ? 'drawer.signedOnPaper' : 'drawer.signedOnScreen')}` : t('drawer.notSignedVoided');

  return (
    <>
      <SectionDrawerHeader className="wvr-drawer-head" closeClassName="wvr-icon-button" closeLabel={t('drawer.close')} onClose={onClose}>
        <span className="wvr-drawer-tile">
          <FileCheck2 size={20} aria-hidden="true" />
        </span>
        <div>
          <p className="wvr-drawer-eyebrow">
            {getWaiverTemplate(waiver.templateId, language).title} · {waiverShortDate(waiver.createdAt)}
          </p>
          <h2 className="mono">
            {waiver.number}
          </h2>
          <WaiverStatusBadge status={waiver.status} />
        </div>
      </SectionDrawerHeader>
      <div className="wvr-drawer-actions">
        {pending && (
          <button type="button" className="wvr-action wvr-action--primary" onClick={() => onSign(waiver)}>
            <FilePenLine size={15} aria-hidden="true" />
            {t('drawer.collectSignature')}
          </button>
        )}
        <WaiverPdfButtons input={{ template, data: whole, store, blank: false }} printLabel={pending ? t('drawer.printToSign') : undefined} onNotice={onNotice} />
      </div>
      <div className="wvr-drawer-body">
        <dl className="wvr-details">
          <div>
            <dt>{t('drawer.customer')}</dt>
            <dd>
              {waiver.customerName}
              {waiver.customerPhone && <small>{waiver.customerPhone}</small>}
              {waiver.customerEmail && <small>{waiver.customerEmail}</small>}
            </dd>
          </div>
          <div>
            <dt>{t('drawer.invoice')}</dt>
            <dd>
              {waiver.invoiceId && onOpenInvoice ? (
                <button type="button" className="wvr-link" onClick={() => onOpenInvoice(waiver.invoiceNumber)}>
                  {waiver.invoiceNumber}
                  <ArrowUpRight size={14} aria-hidden="true" />
                </button>
              ) : (
                waiver.invoiceNumber || t('drawer.notLinked')
              )}
            </dd>
          </div>
          <div>
            <dt>{t('drawer.language')}</dt>
            <dd>
              <span className="wvr-lang-badge">{t(`languages.${waiver.language}`)}</span>
            </dd>
          </div>
          <div>
            <dt>{t('drawer.signature')}</dt>
            <dd>{signature}</dd>
          </div>
          {waiver.voidReason && (
            <div>
              <dt>{t('drawer.voidReason')}</dt>
              <dd>{waiver.voidReason}</dd>
            </div>
          )}
        </dl>
        <h3>{t('drawer.document')}</h3>
        <div className="wvr-preview-frame wvr-preview-frame--drawer">
          <WaiverDocument template={template} data={whole} store={store} blank={false} />
        </div>
        <h3>{t('drawer.history')}</h3>
        <ol className="wvr-history">
          {history.map((entry) => (
            <li key={`${entry.tone}-${entry.at}`} className={`wvr-history-item wvr-history-item--${entry.tone}`}>
              <strong>{entry.label}</strong>
              <span className="wvr-muted">
                {waiverShortDateTime(entry.at)}
                {entry.by && ` · ${entry.by}`}
              </span>
              {entry.note && <small>{entry.note}</small>}
            </li>
          ))}
        </ol>
        {waiver.status !== 'Voided' && (
          <section className="wvr-manage">
            <h3>{t('drawer.manage')}</h3>
            {voiding ? (
              <WaiverVoidForm onVoid={(reason) => onVoid(waiver, reason)} onKeep={() => setVoiding(false)} />
            ) : (
              <button type="button" className="wvr-danger-link" onClick={() => setVoiding(true)}>
                <Ban size={14} aria-hidden="true" />
                {t('drawer.voidWaiver')}
              </button>
            )}
            <p className="wvr-muted">{t('drawer.voidNote')}</p>
          </section>
        )}
      </div>
    </>
  );
}
