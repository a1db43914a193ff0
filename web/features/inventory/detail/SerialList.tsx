import { Check, Copy, X } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { useConfirm } from '../../../core/ui/useConfirm';
import type { StoreSerial } from '../model/StoreSerial';
import type { ProductSerials } from './useProductSerials';
import { useCopiedSerial } from './useCopiedSerial';

/** The unit serials of the shown product: copy, retire, and generate the missing ones. */
export function SerialList({ serials }: { serials: ProductSerials }) {
  const { t } = useT('inventory');
  const confirm = useConfirm();
  const { copiedSerialId, copyFailed, copy } = useCopiedSerial();
  const { loading, busy, error, missing } = serials;

  const retire = async (serial: StoreSerial) => {
    const yes = await confirm({
      tone: 'danger',
      title: t('detail.retireSerial.title', { serial: serial.storeSerial }),
      message: t('detail.retireSerial.message'),
      confirmLabel: t('detail.retireSerial.confirm'),
    });
    if (yes) await serials.remove(serial.id);
  };

  return (
    <>
      <h3>{t('detail.serials', { count: serials.serials.length })}</h3>
      {error && <p className="inventory-serials-error">{error}</p>}
      {copyFailed && <p className="inventory-serials-error">{t('detail.copyFailed')}</p>}
      <span className="inventory-serials-live" aria-live="polite">
        {copiedSerialId ? t('detail.copied') : ''}
      </span>
      <div className="inventory-serials">
        {loading ? (
          <small>{t('detail.loadingSerials')}</small>
        ) : serials.serials.length > 0 ? (
          serials.serials.map((serial) => {
            const copied = serial.id === copiedSerialId;
            return (
              <code key={serial.id}>
                {serial.storeSerial}
                <button
                  type="button"
                  className={`inventory-serial-copy${copied ? ' is-copied' : ''}`}
                  title={copied ? t('detail.copied') : t('detail.copy')}
                  aria-label={copied ? t('detail.serialCopied', { serial: serial.storeSerial }) : t('detail.copySerialLabel', { serial: serial.storeSerial })}
                  onClick={() => void copy(serial.id, serial.storeSerial)}
                >
                  {copied ? <Check size={12} aria-hidden="true" /> : <Copy size={12} aria-hidden="true" />}
                </button>
                <button
                  type="button"
                  className="inventory-serial-delete"
                  aria-label={t('detail.retireSerialLabel', { serial: serial.storeSerial })}
                  disabled={busy}
                  onClick={() => void retire(serial)}
                >
                  <X size={12} aria-hidden="true" />
                </button>
              </code>
            );
          })
        ) : (
          <small>{t('detail.noSerials')}</small>
        )}
      </div>
      {missing > 0 && !loading && (
        <button type="button" className="inventory-serials-generate" disabled={busy} onClick={() => void serials.generate(missing)}>
          {busy ? t('detail.generating') : t('detail.generateMissing', { count: missing })}
        </button>
      )}
    </>
  );
}
