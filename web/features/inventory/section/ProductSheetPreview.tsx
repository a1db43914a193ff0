import { PdfPreviewDialog } from '../../../core/documents/PdfPreviewDialog';
import { useT } from '../../../core/i18n/useT';
import { useStore } from '../../../core/session/useStore';
import type { ProductsService } from '../api/ProductsService';
import type { Product } from '../model/Product';
import { buildProductSheetPdf } from '../sheet/buildProductSheetPdf';
import { loadProductSheetInput } from '../sheet/loadProductSheetInput';
import { productSheetFileName } from '../sheet/productSheetFileName';

export interface ProductSheetPreviewProps {
  product: Product;
  service: ProductsService;
  onClose: () => void;
  onDownloaded: () => void;
}

/** A product's sheet as a PDF, built for the current store. */
export function ProductSheetPreview({ product, service, onClose, onDownloaded }: ProductSheetPreviewProps) {
  const { t } = useT('inventory');
  const { currentStore } = useStore();
  return (
    <PdfPreviewDialog
      title={product.name}
      subtitle={t('pdfPreviewSubtitle', { sku: product.sku })}
      filename={productSheetFileName(product)}
      build={async () =>
        buildProductSheetPdf(
          await loadProductSheetInput(service, {
            product,
            store: { name: currentStore.name, location: currentStore.location },
          }),
        )
      }
      onClose={onClose}
      onDownloaded={onDownloaded}
    />
  );
}
