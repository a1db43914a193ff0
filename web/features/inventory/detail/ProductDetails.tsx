import { useT } from '../../../core/i18n/useT';
import { usdFormatter } from '../../../core/suite/usdFormatter';
import { formatUpdatedAt } from '../model/formatUpdatedAt';
import type { Product } from '../model/Product';
import { DetailRow } from './DetailRow';
import { marginPercent } from './marginPercent';
import { roundedMargin } from './roundedMargin';

const isAmount = (value: number | undefined | null): value is number => typeof value === 'number' && Number.isFinite(value);

export function ProductDetails({ product }: { product: Product }) {
  const { t } = useT('inventory');
  const notSpecified = t('detail.notSpecified');
  const or = (value: string | undefined) => value || notSpecified;
  const margin = marginPercent(product);
  const marginText =
    margin === null
      ? null
      : margin < 0
        ? t('detail.belowCost', { margin: roundedMargin(margin) })
        : t('detail.marginValue', { margin: roundedMargin(margin) });
  return (
    <>
      <h3>{t('detail.details')}</h3>
      <dl className="inventory-details">
        <DetailRow label={t('detail.fields.description')} value={or(product.description)} />
        <DetailRow label={t('detail.fields.shelf')} value={or(product.location?.trim())} />
        <DetailRow label={t('detail.fields.brand')} value={or(product.brand)} />
        <DetailRow label={t('detail.fields.color')} value={or(product.color)} />
        <DetailRow label={t('detail.fields.supplier')} value={or(product.supplier)} />
        <DetailRow label={t('detail.fields.reorderPoint')} value={product.reorderPoint ?? 0} />
        <DetailRow label={t('detail.fields.price')} value={isAmount(product.unitPrice) ? usdFormatter.format(product.unitPrice) : notSpecified} />
        <DetailRow label={t('detail.fields.cost')} value={isAmount(product.cost) ? usdFormatter.format(product.cost) : t('detail.notRecorded')} />
        {marginText !== null && <DetailRow label={t('detail.fields.margin')} value={marginText} />}
        <DetailRow label={t('detail.fields.barcode')} value={or(product.barcode)} />
        <DetailRow label={t('detail.fields.modelNumber')} value={or(product.modelNumber)} />
        <DetailRow label={t('detail.fields.modelSerial')} value={or(product.serialNumber)} />
        <DetailRow label={t('detail.fields.updated')} value={formatUpdatedAt(product.updatedAt)} />
      </dl>
    </>
  );
}
