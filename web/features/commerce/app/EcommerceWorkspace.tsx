import { Construction } from 'lucide-react';
import { useState } from 'react';
import { CommerceEmptyState } from '../kit/CommerceEmptyState';
import { CommerceModalHost } from '../kit/CommerceModalHost';
import { SiteCatalogPage } from '../catalog/SiteCatalogPage';
import { CollectionsPage } from '../collections/CollectionsPage';
import { SitesPage } from '../sites/SitesPage';
import type { CommerceModal } from './CommerceModal';
import type { CommerceMode, CommerceSection } from './commerceNav';
import type { CommerceSession } from './CommerceSession';
import { CommerceShell } from './CommerceShell';
import { useCommerceTheme } from './useCommerceTheme';

interface EcommerceWorkspaceProps {
  onExit?: () => void;
  session?: CommerceSession;
}

/** The app's section, mode, theme and open dialog; all but the theme start afresh on every visit. */
export function EcommerceWorkspace({ onExit, session }: EcommerceWorkspaceProps) {
  const [section, setSection] = useState<CommerceSection>('dashboard');
  const [mode, setMode] = useState<CommerceMode>('admin');
  const [modal, setModal] = useState<CommerceModal | null>(null);
  const [theme, setTheme] = useCommerceTheme(session);
  const navigate = (next: CommerceSection) => {
    setSection(next);
    setMode('admin');
  };
  return (
    <div className={`ecommerce-module theme-${theme}`}>
      <CommerceShell section={section} onNavigate={navigate} mode={mode} setMode={setMode} theme={theme} setTheme={setTheme} onExit={onExit} session={session}>
        {section === 'sites' ? (
          <SitesPage
            onCreate={() => setModal({ type: 'siteCreate' })}
            onClone={(site) => setModal({ type: 'siteClone', data: site })}
            onSettings={(site) => setModal({ type: 'siteSettings', data: site })}
            onDetails={(site) => setModal({ type: 'siteDetails', data: site })}
          />
        ) : section === 'catalog' ? (
          <SiteCatalogPage onManageSites={() => navigate('sites')} />
        ) : section === 'collections' ? (
          <CollectionsPage onManageSites={() => navigate('sites')} />
        ) : (
          <CommerceEmptyState
            icon={<Construction size={22} aria-hidden="true" />}
            title="Not available yet"
            text="This section arrives in a later release of the e-commerce app."
          />
        )}
      </CommerceShell>
      {modal ? <CommerceModalHost modal={modal} onClose={() => setModal(null)} onSwitchModal={setModal} /> : null}
    </div>
  );
}
