import { ArrowRight } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { formatUpdatedAt } from '../../inventory/index';
import { InitialsAvatar } from '../components/InitialsAvatar';
import type { Invoice } from '../model/Invoice';
import { formatInvoiceDate } from '../rules/formatInvoiceDate';
import { paymentTermsLabel } from '../rules/invoiceLabels';

interface DrawerDetailsProps {
  invoice: Invoice;
  representativeName: string | null;
  onOpenRepresentative?: (id: string) => void;
}

function EmailState({ invoice }: { invoice: Invoice }) {
  const { t } = useT('invoices');
  if (invoice.emailStatus === 'failed') {
    return (
      <>
        <span className="inv-danger">{t('drawer.emailStatus.failed', { when: formatUpdatedAt(invoice.emailAttemptedAt ?? '') })}</span>
        {invoice.emailError && <small className="inv-muted">{t(`emailReason.${invoice.emailError}`)}</small>}
      </>
    );
  }
  if (invoice.emailedAt) return <span>{t('drawer.emailStatus.sent', { when: formatUpdatedAt(invoice.emailedAt) })}</span>;
  return <span>{t('drawer.emailStatus.never')}</span>;
}

function RepresentativeValue({ invoice, representativeName, onOpenRepresentative }: DrawerDetailsProps) {
  const { t } = useT('invoices');
  if (!representativeName) return <>{t('drawer.unassigned')}</>;
  if (invoice.representativeId && onOpenRepresentative) {
    const id = invoice.representativeId;
    return (
      <button type="button" className="inv-link inv-rep-link" title={t('table.openRep', { name: representativeName })} onClick={() => onOpenRepresentative(id)}>
        <InitialsAvatar name={representativeName} />
        {representativeName}
        <ArrowRight size={13} aria-hidden="true" />
      </button>
    );
  }
  return (
    <span className="inv-rep">
      <InitialsAvatar name={representativeName} />
      {representativeName}
    </span>
  );
}

export function DrawerDetails(props: DrawerDetailsProps) {
  const { t } = useT('invoices');
  const { invoice } = props;
  const rows: [string, React.ReactNode][] = [
    [
      t('drawer.customer'),
      <>
        <strong>{invoice.customerName}</strong>
        {invoice.customerEmail && <span>{invoice.customerEmail}</span>}
        {invoice.customerPhone && <span>{invoice.customerPhone}</span>}
      </>,
    ],
    [t('drawer.representative'), <RepresentativeValue {...props} />],
    [t('drawer.issued'), formatInvoiceDate(invoice.invoiceDate)],
    [t('drawer.due'), formatInvoiceDate(invoice.dueDate)],
  ];
  if (invoice.status !== 'Draft') rows.push([t('drawer.emailStatus.label'), <EmailState invoice={invoice} />]);
  rows.push([t('fields.paymentTerms'), paymentTermsLabel(invoice.paymentTerms)]);
  if (invoice.customerAddress) rows.push([t('fields.address'), invoice.customerAddress]);
  return (
    <section>
      <h3>{t('drawer.details')}</h3>
      <dl className="inv-details">
        {rows.map(([label, value]) => (
          <div key={label}>
            <dt>{label}</dt>
            <dd>{value}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}
