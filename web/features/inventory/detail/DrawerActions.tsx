import { ArrowLeftRight, Barcode, Download, PackagePlus, PenLine, Truck } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { InfoHint } from '../../../core/ui/InfoHint';
import type { Product } from '../model/Product';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { transitBlocker } from '../section/transitBlocker';

export interface DrawerActionsProps {
  product: Product;
  titleId: string;
  transitStatus: SectionDataStatus;
  canTransfer: boolean;
  pdfBusy: boolean;
  onEdit: (sku: string) => void;
  onMoveToTransit: (sku: string) => void;
  onTransfer?: (sku: string) => void;
  onReceive?: (sku: string) => void;
  onLabels: (sku: string) => void;
  onPdf: () => void;
}

/** The drawer only reports the choice; the section opens the dialog. */
export function DrawerActions(props: DrawerActionsProps) {
  const { product, titleId, transitStatus, canTransfer, pdfBusy, onTransfer, onReceive } = props;
  const { t } = useT('inventory');
  const { sku } = product;
  const moveReason = transitBlocker(product, transitStatus);
  const showTransfer = canTransfer && onTransfer !== undefined;
  const transferReason = showTransfer && !product.id ? t('transit.notSaved') : null;
  const moveNoteId = `${titleId}-move`;
  const transferNoteId = `${titleId}-transfer`;
  return (
    <>
      <div className="inventory-drawer-actions">
        <button type="button" className="inventory-view inventory-view--primary" onClick={() => props.onEdit(sku)}>
          <PenLine size={15} aria-hidden="true" />
          {t('detail.edit')}
        </button>
        {onReceive && (
          <button type="button" className="inventory-view" onClick={() => onReceive(sku)}>
            <PackagePlus size={15} aria-hidden="true" />
            {t('detail.receive')}
          </button>
        )}
        <span className="inventory-drawer-action">
          <button
            type="button"
            className="inventory-view"
            disabled={moveReason !== null}
            aria-describedby={moveReason !== null ? moveNoteId : undefined}
            onClick={() => props.onMoveToTransit(sku)}
          >
            <Truck size={15} aria-hidden="true" />
            {t('detail.move')}
          </button>
          <InfoHint label={t('detail.move')} text={t('transit.moveHint')} />
        </span>
        {showTransfer && (
          <span className="inventory-drawer-action">
            <button
              type="button"
              className="inventory-view"
              disabled={transferReason !== null}
              aria-describedby={transferReason !== null ? transferNoteId : undefined}
              onClick={() => onTransfer(sku)}
            >
              <ArrowLeftRight size={15} aria-hidden="true" />
              {t('detail.transfer')}
            </button>
            <InfoHint label={t('detail.transfer')} text={t('transit.transferHint')} />
          </span>
        )}
        <button type="button" className="inventory-view" onClick={() => props.onLabels(sku)}>
          <Barcode size={15} aria-hidden="true" />
          {t('detail.labels')}
        </button>
        <button type="button" className="inventory-view" disabled={pdfBusy} onClick={props.onPdf}>
          <Download size={15} aria-hidden="true" />
          {pdfBusy ? t('detail.preparing') : t('detail.pdf')}
        </button>
      </div>
      {(moveReason !== null || transferReason !== null) && (
        <p className="inventory-drawer-note">
          {moveReason !== null && <span id={moveNoteId}>{t('detail.moveUnavailable', { reason: moveReason })}</span>}
          {moveReason !== null && transferReason !== null && ' '}
          {transferReason !== null && <span id={transferNoteId}>{t('detail.transferUnavailable', { reason: transferReason })}</span>}
        </p>
      )}
    </>
  );
}
