import type { CommerceModal } from '../app/CommerceModal';
import { WIDE_MODAL_KINDS } from '../app/CommerceModal';
import { CloneSiteModal } from '../dialogs/CloneSiteModal';
import { CreateSiteModal } from '../dialogs/CreateSiteModal';
import { SiteDetailsModal } from '../dialogs/SiteDetailsModal';
import { SiteSettingsModal } from '../dialogs/SiteSettingsModal';
import { CommerceModalFrame } from './CommerceModalFrame';

/** Frames the app's open dialog; the details dialog hands over to the settings or clone dialog of its site. */
export function CommerceModalHost({ modal, onClose, onSwitchModal }: { modal: CommerceModal; onClose: () => void; onSwitchModal: (modal: CommerceModal) => void }) {
  return (
    <CommerceModalFrame onClose={onClose} wide={WIDE_MODAL_KINDS.has(modal.type)}>
      {modal.type === 'siteCreate' ? <CreateSiteModal onClose={onClose} /> : null}
      {modal.type === 'siteClone' ? <CloneSiteModal site={modal.data} onClose={onClose} /> : null}
      {modal.type === 'siteSettings' ? <SiteSettingsModal site={modal.data} onClose={onClose} /> : null}
      {modal.type === 'siteDetails' ? (
        <SiteDetailsModal
          site={modal.data}
          onClose={onClose}
          onSettings={(site) => onSwitchModal({ type: 'siteSettings', data: site })}
          onClone={(site) => onSwitchModal({ type: 'siteClone', data: site })}
        />
      ) : null}
    </CommerceModalFrame>
  );
}
