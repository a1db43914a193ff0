import '../../../../styles/commerce/designerTabs.css';
import { ArrowDown, ArrowUp, Plus, Trash2 } from 'lucide-react';
import { DesignIconButton } from '../../kit/DesignIconButton';
import type { CatalogCategory } from '../../model/catalog';
import { moveItem } from '../../model/moveItem';
import type { FooterColumn, StorefrontNavigation } from '../../storefront/model/navigation';
import type { StorefrontContentPage } from '../../storefront/model/pages';
import { DesignTextInput } from '../controls/DesignTextInput';
import { DESIGN_LIMITS } from '../model/designLimits';
import type { DesignCollection } from '../model/editableDesign';
import { NavItemsEditor } from './NavItemsEditor';

export interface MenusTabProps {
  navigation: StorefrontNavigation;
  pages: readonly StorefrontContentPage[];
  categories: readonly CatalogCategory[];
  collections: readonly DesignCollection[];
  onChange: (navigation: StorefrontNavigation) => void;
}

export function MenusTab({ navigation, onChange, ...choices }: MenusTabProps) {
  const { header, footer } = navigation;
  const setFooter = (columns: FooterColumn[]) => onChange({ ...navigation, footer: columns });
  const setColumn = (index: number, column: FooterColumn) => setFooter(footer.map((entry, at) => (at === index ? column : entry)));
  return (
    <div className="dz-menus-tab">
      <section className="dz-menu-block" aria-label="Header menu">
        <h3>Header menu</h3>
        <p className="form-help">{header.length ? 'Shown in the header on desktop and in the menu drawer on phones.' : 'Empty: the header lists the site\'s visible categories automatically.'}</p>
        <NavItemsEditor items={header} maximum={DESIGN_LIMITS.headerItems} addLabel="Add link" onChange={(items) => onChange({ ...navigation, header: items })} {...choices} />
      </section>
      <section className="dz-menu-block" aria-label="Footer">
        <div className="section-head">
          <div>
            <h3>Footer</h3>
            <p className="form-help">
              {footer.length
                ? 'Your columns, plus a Legal column with the published policy pages.'
                : 'Empty: the footer shows Shop (categories) and Information (pages) columns. Policy pages are always listed.'}
            </p>
          </div>
          <button type="button" className="commerce-button secondary" disabled={footer.length >= DESIGN_LIMITS.footerGroups} onClick={() => setFooter([...footer, { title: '', items: [] }])}>
            <Plus size={14} aria-hidden="true" />
            Add column
          </button>
        </div>
        {footer.map((column, index) => {
          const n = index + 1;
          return (
            <div key={index} className="dz-footer-column" role="group" aria-label={`Footer column ${n}`}>
              <div className="dz-subform-head">
                <DesignTextInput
                  label={`Footer column ${n} title`}
                  placeholder="Column title, e.g. Company"
                  maxLength={DESIGN_LIMITS.label}
                  value={column.title}
                  onChange={(title) => setColumn(index, { ...column, title })}
                />
                <DesignIconButton label="Move column up" icon={<ArrowUp size={15} aria-hidden="true" />} disabled={index === 0} onClick={() => setFooter([...moveItem(footer, index, index - 1)])} />
                <DesignIconButton label="Move column down" icon={<ArrowDown size={15} aria-hidden="true" />} disabled={index === footer.length - 1} onClick={() => setFooter([...moveItem(footer, index, index + 1)])} />
                <DesignIconButton danger label="Remove column" icon={<Trash2 size={15} aria-hidden="true" />} onClick={() => setFooter(footer.filter((_, at) => at !== index))} />
              </div>
              <NavItemsEditor items={column.items} maximum={DESIGN_LIMITS.footerItems} addLabel="Add link" onChange={(items) => setColumn(index, { ...column, items })} {...choices} />
            </div>
          );
        })}
      </section>
    </div>
  );
}
