import { useT } from '../../../core/i18n/useT';
import type { Invoice } from '../model/Invoice';
import type { ContactUpdate } from '../rules/ContactUpdate';
import { InvoiceFormError } from '../components/InvoiceFormError';

interface DrawerContactNoticeProps {
  invoice: Invoice;
  updates: readonly ContactUpdate[];
  running: boolean;
  /** Any drawer action runs. */
  busy: boolean;
  error: string | null;
  onUpdate: () => void;
}

export function DrawerContactNotice({ invoice, updates, running, busy, error, onUpdate }: DrawerContactNoticeProps) {
  const { t } = useT('invoices');
  return (
    <>
      <section className="inv-contact-notice" role="status">
        <strong>{t('drawer.contact.title')}</strong>
        <ul>
          {updates.map((update) => (
            <li key={update.field}>
              <span className="inv-contact-label">{update.label}</span> {update.to} {update.from && <s>{update.from}</s>}
            </li>
          ))}
        </ul>
        <p>{invoice.status === 'Draft' ? t('drawer.contact.draft') : t('drawer.contact.issued')}</p>
        <button type="button" className="button button--secondary button--sm" disabled={busy} onClick={onUpdate}>
          {running ? t('drawer.contact.updating') : t('drawer.contact.update')}
        </button>
      </section>
      <InvoiceFormError message={error} className="inv-drawer-error--contact" />
    </>
  );
}
