import type { CommerceModal } from '../app/CommerceModal';
import { WIDE_MODAL_KINDS } from '../app/CommerceModal';
import type { CommerceDemoProduct } from '../demo/demoCatalogue';
import { CloneSiteModal } from '../dialogs/CloneSiteModal';
import { CreateSiteModal } from '../dialogs/CreateSiteModal';
import { SiteDetailsModal } from '../dialogs/SiteDetailsModal';
import { SiteSettingsModal } from '../dialogs/SiteSettingsModal';
import type { CommerceDemoPromotion } from '../operations/demoOperations';
import { NewProductModal } from '../operations/NewProductModal';
import { NewPromotionModal } from '../operations/NewPromotionModal';
import { CustomerDetailView, OrderDetailView, ProductDetailView, PromotionDetailView } from '../operations/OperationsDetailViews';
import { SyncInventoryModal } from '../operations/SyncInventoryModal';
import { CommerceModalFrame } from './CommerceModalFrame';

interface CommerceModalHostProps {
  modal: CommerceModal;
  onClose: () => void;
  /** Whether the product was kept; the dialog stays open when it was not. */
  onAddProduct: (product: CommerceDemoProduct) => boolean;
  onAddPromotion: (promotion: CommerceDemoPromotion) => boolean;
  /** The ids the demo products have, so a new one draws another. */
  takenProductIds: ReadonlySet<string>;
  onSwitchModal: (modal: CommerceModal) => void;
}

function DialogOf({ modal, onClose, onAddProduct, onAddPromotion, takenProductIds, onSwitchModal }: CommerceModalHostProps) {
  switch (modal.type) {
    case 'order':
      return <OrderDetailView order={modal.data} onClose={onClose} />;
    case 'customer':
      return <CustomerDetailView customer={modal.data} onClose={onClose} />;
    case 'productDetails':
      return <ProductDetailView product={modal.data} onClose={onClose} />;
    case 'promotionDetails':
      return <PromotionDetailView promotion={modal.data} onClose={onClose} />;
    case 'sync':
      return <SyncInventoryModal onClose={onClose} />;
    case 'product':
      return <NewProductModal takenIds={takenProductIds} onSubmit={onAddProduct} onClose={onClose} />;
    case 'promotion':
      return <NewPromotionModal onSubmit={onAddPromotion} onClose={onClose} />;
    case 'siteCreate':
      return <CreateSiteModal onClose={onClose} />;
    case 'siteClone':
      return <CloneSiteModal site={modal.data} onClose={onClose} />;
    case 'siteSettings':
      return <SiteSettingsModal site={modal.data} onClose={onClose} />;
    case 'siteDetails':
      return (
        <SiteDetailsModal
          site={modal.data}
          onClose={onClose}
          onSettings={(site) => onSwitchModal({ type: 'siteSettings', data: site })}
          onClone={(site) => onSwitchModal({ type: 'siteClone', data: site })}
        />
      );
  }
}

/** Frames the app's open dialog; the details dialog hands over to the settings or clone dialog of its site. */
export function CommerceModalHost(props: CommerceModalHostProps) {
  return (
    <CommerceModalFrame onClose={props.onClose} wide={WIDE_MODAL_KINDS.has(props.modal.type)}>
      <DialogOf {...props} />
    </CommerceModalFrame>
  );
}
