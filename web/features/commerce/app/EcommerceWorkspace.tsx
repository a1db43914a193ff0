import { useState, type ReactNode } from 'react';
import { COMMERCE_KEYS } from '../api/commerceKeys';
import { SiteCatalogPage } from '../catalog/SiteCatalogPage';
import { CollectionsPage } from '../collections/CollectionsPage';
import { COMMERCE_DEMO_PRODUCTS } from '../demo/demoCatalogue';
import { DesignPage } from '../designer/DesignPage';
import { StorefrontPreview } from '../designer/preview/StorefrontPreview';
import { CommerceModalHost } from '../kit/CommerceModalHost';
import { CommerceCustomersPage } from '../operations/CommerceCustomersPage';
import { CommerceDashboard } from '../operations/CommerceDashboard';
import { CommerceOrdersPage } from '../operations/CommerceOrdersPage';
import { CommerceProductsPage } from '../operations/CommerceProductsPage';
import { CommercePromotionsPage } from '../operations/CommercePromotionsPage';
import { COMMERCE_DEMO_ORDERS, COMMERCE_DEMO_PROMOTIONS } from '../operations/demoOperations';
import { STORED_ORDER, STORED_PRODUCT, STORED_PROMOTION } from '../operations/storedDemoRecords';
import { SitesPage } from '../sites/SitesPage';
import type { StorefrontApiConfig } from '../storefront/api/liveOrDemo';
import type { CommerceModal } from './CommerceModal';
import type { CommerceMode, CommerceSection } from './commerceNav';
import type { CommerceSession } from './CommerceSession';
import { CommerceShell } from './CommerceShell';
import { mergeSeedsById } from './mergeSeedsById';
import { useCommerceTheme } from './useCommerceTheme';
import { useDemoList } from './useDemoList';

interface EcommerceWorkspaceProps {
  onExit?: () => void;
  session?: CommerceSession;
  storefrontApi: StorefrontApiConfig | null;
}

/** The app's section, mode, theme, demo lists and open dialog; all but the theme and the lists start afresh on every visit. */
export function EcommerceWorkspace({ onExit, session, storefrontApi }: EcommerceWorkspaceProps) {
  const [section, setSection] = useState<CommerceSection>('dashboard');
  const [mode, setMode] = useState<CommerceMode>('admin');
  const [modal, setModal] = useState<CommerceModal | null>(null);
  const [theme, setTheme] = useCommerceTheme(session);
  const [products, addProduct] = useDemoList(COMMERCE_KEYS.products, COMMERCE_DEMO_PRODUCTS, STORED_PRODUCT);
  const [promotions, addPromotion] = useDemoList(COMMERCE_KEYS.promotions, COMMERCE_DEMO_PROMOTIONS, STORED_PROMOTION);
  // The orders list does not change; it is read over the seeds like the others.
  const [orders] = useState(() => mergeSeedsById(COMMERCE_KEYS.orders, COMMERCE_DEMO_ORDERS, STORED_ORDER));
  const navigate = (next: CommerceSection) => {
    setSection(next);
    setMode('admin');
  };
  const closeAfter = (kept: boolean) => {
    if (kept) setModal(null);
    return kept;
  };
  const pages: Record<CommerceSection, () => ReactNode> = {
    dashboard: () => (
      <CommerceDashboard
        orders={orders}
        products={products}
        onNavigate={navigate}
        onOrder={(order) => setModal({ type: 'order', data: order })}
        onPromotion={() => setModal({ type: 'promotion' })}
        onProduct={() => setModal({ type: 'product' })}
      />
    ),
    orders: () => <CommerceOrdersPage orders={orders} onDetails={(order) => setModal({ type: 'order', data: order })} />,
    products: () => (
      <CommerceProductsPage
        products={products}
        onSync={() => setModal({ type: 'sync' })}
        onNew={() => setModal({ type: 'product' })}
        onDetails={(product) => setModal({ type: 'productDetails', data: product })}
      />
    ),
    customers: () => <CommerceCustomersPage onDetails={(customer) => setModal({ type: 'customer', data: customer })} />,
    promotions: () => (
      <CommercePromotionsPage promotions={promotions} onCreate={() => setModal({ type: 'promotion' })} onDetails={(promotion) => setModal({ type: 'promotionDetails', data: promotion })} />
    ),
    sites: () => (
      <SitesPage
        onCreate={() => setModal({ type: 'siteCreate' })}
        onClone={(site) => setModal({ type: 'siteClone', data: site })}
        onSettings={(site) => setModal({ type: 'siteSettings', data: site })}
        onDetails={(site) => setModal({ type: 'siteDetails', data: site })}
      />
    ),
    catalog: () => <SiteCatalogPage onManageSites={() => navigate('sites')} />,
    collections: () => <CollectionsPage onManageSites={() => navigate('sites')} />,
    design: () => <DesignPage onManageSites={() => navigate('sites')} storefrontApi={storefrontApi} />,
  };
  return (
    <div className={`ecommerce-module theme-${theme}`}>
      <CommerceShell section={section} onNavigate={navigate} mode={mode} setMode={setMode} theme={theme} setTheme={setTheme} onExit={onExit} session={session}>
        {mode === 'storefront' ? <StorefrontPreview onManageSites={() => navigate('sites')} storefrontApi={storefrontApi} /> : pages[section]()}
      </CommerceShell>
      {modal ? (
        <CommerceModalHost
          modal={modal}
          onClose={() => setModal(null)}
          onAddProduct={(product) => closeAfter(addProduct(product))}
          onAddPromotion={(promotion) => closeAfter(addPromotion(promotion))}
          takenProductIds={new Set(products.map((product) => product.id))}
          onSwitchModal={setModal}
        />
      ) : null}
    </div>
  );
}
