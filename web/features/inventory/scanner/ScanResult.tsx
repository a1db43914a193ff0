import { Eye, Image as ImageIcon, Plus } from 'lucide-react';
import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { ImageWithFallback } from '../../../core/ui/ImageWithFallback';
import type { Product } from '../model/Product';

export interface ScanResultProps {
  product: Product;
  actionLabel: string;
  actionKind: 'add' | 'show';
  onAction: () => void;
  /** Absent: no "Receive units" toggle. */
  receiving?: { open: boolean; onToggle: () => void };
}

export function ScanResult({ product, actionLabel, actionKind, onAction, receiving }: ScanResultProps) {
  const { t } = useT('inventory');
  return (
    <div className="scan-result">
      <span className="scan-result__image">
        <ImageWithFallback src={product.imageUrl} alt={product.name} fallback={<ImageIcon size={20} aria-hidden="true" />} />
      </span>
      <span>
        <strong>{product.name}</strong>
        <small>{t('scanner.resultSku', { sku: product.sku })}</small>
        <b>{product.quantity > 0 ? t('scanner.inStock', { count: product.quantity }) : t('scanner.outOfStock')}</b>
      </span>
      <span className="scan-result-price">{usdFormatter.format(product.unitPrice ?? 0)}</span>
      <span className="scan-result-actions">
        {receiving && (
          <button type="button" className="scan-result-secondary" aria-expanded={receiving.open} onClick={receiving.onToggle}>
            {t('scanner.receiveUnits')}
          </button>
        )}
        <button type="button" disabled={actionKind === 'add' && product.quantity < 1} onClick={onAction}>
          {actionKind === 'add' ? <Plus size={16} aria-hidden="true" /> : <Eye size={16} aria-hidden="true" />}
          {actionLabel}
        </button>
      </span>
    </div>
  );
}
