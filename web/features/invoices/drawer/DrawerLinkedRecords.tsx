import { FileSignature, RotateCcw } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import type { LinkedRecord } from '../section/InvoiceLinks';

export function DrawerLinkedReturns({ returns, onOpen }: { returns: readonly LinkedRecord[]; onOpen?: (id: string) => void }) {
  const { t } = useT('invoices');
  if (returns.length === 0) return null;
  return (
    <section>
      <h3>{t('drawer.returns', { count: returns.length })}</h3>
      <ul className="inv-returns">
        {returns.map((record) => (
          <li key={record.id}>
            <button type="button" disabled={!onOpen} onClick={() => onOpen?.(record.id)}>
              <RotateCcw size={15} aria-hidden="true" />
              <span>
                <strong>{record.title}</strong>
                <small>{record.summary}</small>
              </span>
            </button>
          </li>
        ))}
      </ul>
      <p className="inv-policy">{t('drawer.returnsPolicy')}</p>
    </section>
  );
}

export function DrawerLinkedWaivers({ waivers, onOpen }: { waivers: readonly LinkedRecord[]; onOpen?: (id: string) => void }) {
  const { t } = useT('invoices');
  if (waivers.length === 0) return null;
  return (
    <section>
      <h3>{t('drawer.waivers', { count: waivers.length })}</h3>
      <ul className="inv-waivers">
        {waivers.map((waiver) => (
          <li key={waiver.id}>
            <button type="button" disabled={!onOpen} onClick={() => onOpen?.(waiver.id)}>
              <FileSignature size={15} aria-hidden="true" />
              <span>
                <strong>{waiver.title}</strong>
                <small>{waiver.summary}</small>
              </span>
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
