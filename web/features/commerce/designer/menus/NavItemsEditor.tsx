import { ArrowDown, ArrowUp, Plus, Trash2 } from 'lucide-react';
import { moveItem } from '../../model/moveItem';
import { DesignIconButton } from '../../kit/DesignIconButton';
import type { NavItem } from '../../storefront/model/links';
import { DesignTextInput } from '../controls/DesignTextInput';
import { defaultLink } from '../model/designOperations';
import { DESIGN_LIMITS } from '../model/designLimits';
import { LinkEditor, type LinkChoices } from '../pages/LinkEditor';
import { addMissingLabel, missingPages, withMissingPages } from './missingPages';

interface NavItemsEditorProps extends LinkChoices {
  items: readonly NavItem[];
  maximum: number;
  addLabel: string;
  onChange: (items: NavItem[]) => void;
}

export function NavItemsEditor({ items, maximum, addLabel, onChange, ...choices }: NavItemsEditorProps) {
  const missing = missingPages(items, choices.pages).length;
  const setAt = (index: number, item: NavItem) => onChange(items.map((entry, at) => (at === index ? item : entry)));
  return (
    <div className="dz-nav-items">
      <ol className="dz-nav-list">
        {items.map((item, index) => {
          const n = index + 1;
          return (
            <li key={index} className="dz-nav-item">
              <div className="dz-subform-head">
                <DesignTextInput label={`Link ${n} label`} placeholder="Label" maxLength={DESIGN_LIMITS.label} value={item.label} onChange={(label) => setAt(index, { ...item, label })} />
                <DesignIconButton label="Move up" icon={<ArrowUp size={15} aria-hidden="true" />} disabled={index === 0} onClick={() => onChange([...moveItem(items, index, index - 1)])} />
                <DesignIconButton label="Move down" icon={<ArrowDown size={15} aria-hidden="true" />} disabled={index === items.length - 1} onClick={() => onChange([...moveItem(items, index, index + 1)])} />
                <DesignIconButton danger label="Remove link" icon={<Trash2 size={15} aria-hidden="true" />} onClick={() => onChange(items.filter((_, at) => at !== index))} />
              </div>
              <LinkEditor link={item.link} onChange={(link) => setAt(index, { ...item, link })} {...choices} />
            </li>
          );
        })}
      </ol>
      <div className="dz-nav-foot">
        <button type="button" className="commerce-button ghost" disabled={items.length >= maximum} onClick={() => onChange([...items, { label: '', link: defaultLink('home') }])}>
          <Plus size={14} aria-hidden="true" />
          {addLabel}
        </button>
        {missing > 0 && items.length < maximum ? (
          <button type="button" className="link-button" onClick={() => onChange(withMissingPages(items, choices.pages, maximum))}>
            {addMissingLabel(missing)}
          </button>
        ) : null}
        <span className="dz-counter">
          {items.length} / {maximum}
        </span>
      </div>
    </div>
  );
}
