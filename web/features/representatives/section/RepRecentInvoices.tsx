import { useT } from '../../../core/i18n/useT';
import type { Representative } from '../model/Representative';
import type { RepSale } from '../model/RepActivity';
import { formatRepDate } from './formatRepDate';
import { RepSaleStatusPill } from './RepSaleStatusPill';
import { repUsd } from './repMoney';

const SHOWN = 6;

interface Props {
  representative: Representative;
  sales: readonly RepSale[];
  onOpenInvoice?: (sale: RepSale) => void;
  onViewAllInvoices?: (representative: Representative) => void;
}

/** Every attributed invoice counts here, drafts included, newest first. */
export function RepRecentInvoices({ representative, sales, onOpenInvoice, onViewAllInvoices }: Props) {
  const { t } = useT('representatives');
  return (
    <>
      <div className="rep-section-heading">
        <h3>{t('drawer.recentInvoices', { count: sales.length })}</h3>
        {onViewAllInvoices && sales.length > 0 && (
          <button type="button" className="rep-link-button" onClick={() => onViewAllInvoices(representative)}>
            {t('drawer.viewAll')}
          </button>
        )}
      </div>
      {sales.length === 0 ? (
        <p className="rep-muted">{t('drawer.noInvoices')}</p>
      ) : (
        <ul className="rep-invoice-list">
          {sales.slice(0, SHOWN).map((sale) => (
            <li key={sale.id}>
              <button type="button" aria-label={t('drawer.openInvoice', { number: sale.invoiceNumber })} disabled={!onOpenInvoice} onClick={() => onOpenInvoice?.(sale)}>
                <span>
                  <strong className="mono">{sale.invoiceNumber}</strong>
                  <small>{[sale.customerName, formatRepDate(sale.invoiceDate)].join(' · ')}</small>
                </span>
                <RepSaleStatusPill status={sale.status} />
                <strong>{repUsd(sale.total)}</strong>
              </button>
            </li>
          ))}
        </ul>
      )}
    </>
  );
}
