import { FileSignature, RotateCcw } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { type ReturnRecord, linkedReturnSummary } from '../../returns/index';
import type { WaiverRecord } from '../../waivers/index';

export function DrawerLinkedReturns({ returns, onOpen }: { returns: readonly ReturnRecord[]; onOpen?: (id: string) => void }) {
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
                <strong>
                  {record.number} · {record.returnedQuantity} × {record.productName}
                </strong>
                <small>{linkedReturnSummary(record)}</small>
              </span>
            </button>
          </li>
        ))}
      </ul>
      <p className="inv-policy">{t('drawer.returnsPolicy')}</p>
    </section>
  );
}

/** Each waiver with its number; `describe` gives the line under it (its template's title and status). */
export function DrawerLinkedWaivers({
  waivers,
  describe,
  onOpen,
}: {
  waivers: readonly WaiverRecord[];
  describe: (waiver: WaiverRecord) => string;
  onOpen?: (id: string) => void;
}) {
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
                <strong>{waiver.number}</strong>
                <small>{describe(waiver)}</small>
              </span>
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
