import { Boxes, Trash2 } from 'lucide-react';
import { useId, useRef, useState } from 'react';
import { useT } from '../../../core/i18n/useT';
import { SectionDrawer } from '../../../core/section/SectionDrawer';
import { SectionDrawerHeader } from '../../../core/section/SectionDrawerHeader';
import type { ProductsService } from '../api/ProductsService';
import type { Product } from '../model/Product';
import type { SectionDataStatus } from '../../../core/section/SectionDataStatus';
import { StockStatusBadge } from '../section/StockStatusBadge';
import { ImageWithFallback } from '../../../core/ui/ImageWithFallback';
import { DrawerActions } from './DrawerActions';
import { DrawerGallery } from './DrawerGallery';
import { DrawerStock } from './DrawerStock';
import { ProductDetails } from './ProductDetails';
import { SerialList } from './SerialList';
import { useProductSerials } from './useProductSerials';
import '../../../styles/inventoryDetail.css';

export interface ProductDetailDrawerProps {
  product: Product | null;
  inTransit: number;
  transitStatus: SectionDataStatus;
  canTransfer?: boolean;
  onClose: () => void;
  onEdit: (sku: string) => void;
  onMoveToTransit: (sku: string) => void;
  onTransfer?: (sku: string) => void;
  onReceive?: (sku: string) => void;
  onLabels: (sku: string) => void;
  onPdf: (product: Product) => unknown;
  onDelete: (product: Product) => void;
  repository: ProductsService;
}

function imagesOf(product: Product): string[] {
  if (product.imageUrls && product.imageUrls.length > 0) return product.imageUrls;
  return product.imageUrl ? [product.imageUrl] : [];
}

type ContentProps = Omit<ProductDetailDrawerProps, 'product'> & { product: Product; titleId: string };

/** Keyed by SKU, so the image, viewer and PDF state start afresh for another product. */
function DrawerContent({ product, titleId, repository, inTransit, onClose, onPdf, onDelete, ...actions }: ContentProps) {
  const { t } = useT('inventory');
  const [pdfBusy, setPdfBusy] = useState(false);
  const [imageIndex, setImageIndex] = useState(0);
  const [viewerOpen, setViewerOpen] = useState(false);
  const pdfBusyRef = useRef(false);
  const serials = useProductSerials(repository, product);
  const images = imagesOf(product);

  const startPdf = async () => {
    if (pdfBusyRef.current) return;
    pdfBusyRef.current = true;
    setPdfBusy(true);
    try {
      await onPdf(product);
    } catch {
      // The section reports its own failures; the button only has to come back.
    } finally {
      pdfBusyRef.current = false;
      setPdfBusy(false);
    }
  };

  return (
    <>
      <SectionDrawerHeader className="inventory-drawer-header" closeClassName="row-action" closeLabel={t('detail.close')} onClose={onClose}>
        <div className="inventory-drawer-icon">
          <ImageWithFallback src={product.imageUrl} fallback={<Boxes size={22} aria-hidden="true" />} />
        </div>
        <div className="inventory-drawer-title">
          <small>{product.category}</small>
          <h2 id={titleId}>{product.name}</h2>
          <div className="inventory-drawer-meta">
            <StockStatusBadge status={product.status} />
            <code>{product.sku}</code>
          </div>
        </div>
      </SectionDrawerHeader>
      <DrawerActions
        product={product}
        titleId={titleId}
        transitStatus={actions.transitStatus}
        canTransfer={actions.canTransfer ?? false}
        pdfBusy={pdfBusy}
        onEdit={actions.onEdit}
        onMoveToTransit={actions.onMoveToTransit}
        onTransfer={actions.onTransfer}
        onReceive={actions.onReceive}
        onLabels={actions.onLabels}
        onPdf={() => void startPdf()}
      />
      <div className="inventory-drawer-body">
        {images.length > 0 && (
          <DrawerGallery
            name={product.name}
            images={images}
            imageIndex={imageIndex}
            onImageIndex={setImageIndex}
            viewerOpen={viewerOpen}
            onViewerOpen={setViewerOpen}
          />
        )}
        <DrawerStock product={product} inTransit={inTransit} />
        <ProductDetails product={product} />
        <SerialList serials={serials} />
        <h3>{t('detail.manage')}</h3>
        <button type="button" className="inventory-danger-link" onClick={() => onDelete(product)}>
          <Trash2 size={14} aria-hidden="true" />
          {t('detail.delete')}
        </button>
      </div>
    </>
  );
}

/** The side panel of one product; it stays mounted and slides in whenever it is given a product. */
export function ProductDetailDrawer({ product, ...rest }: ProductDetailDrawerProps) {
  const { t } = useT('inventory');
  const titleId = useId();
  return (
    <SectionDrawer open={product !== null} onClose={rest.onClose} className="inventory-drawer" backdropClassName="inventory-drawer-backdrop" label={t('detail.label')} labelledBy={titleId}>
      {product && <DrawerContent key={product.sku} product={product} titleId={titleId} {...rest} />}
    </SectionDrawer>
  );
}
