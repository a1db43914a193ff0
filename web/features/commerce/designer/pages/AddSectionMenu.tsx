import type { StorefrontSectionType } from '../../storefront/model/sections';
import { SECTION_CATALOG, SECTION_MENU_ORDER } from '../model/sectionCatalog';
import { SECTION_ICONS } from './sectionIcons';

export function AddSectionMenu({ onChoose }: { onChoose: (type: StorefrontSectionType) => void }) {
  return (
    <div className="dz-section-menu" role="menu" aria-label="Add section">
      {SECTION_MENU_ORDER.map((type) => {
        const Icon = SECTION_ICONS[type];
        return (
          <button key={type} type="button" role="menuitem" className="dz-section-choice" onClick={() => onChoose(type)}>
            <Icon size={18} aria-hidden="true" />
            <span>
              <strong>{SECTION_CATALOG[type].label}</strong>
              <small>{SECTION_CATALOG[type].description}</small>
            </span>
          </button>
        );
      })}
    </div>
  );
}
