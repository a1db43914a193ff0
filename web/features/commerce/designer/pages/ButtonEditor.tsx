import { Plus, Trash2 } from 'lucide-react';
import { DesignIconButton } from '../../kit/DesignIconButton';
import type { CallToAction } from '../../storefront/model/links';
import { DesignTextInput } from '../controls/DesignTextInput';
import { defaultLink } from '../model/designOperations';
import { DESIGN_LIMITS } from '../model/designLimits';
import { LinkEditor, type LinkChoices } from './LinkEditor';

export function ButtonEditor({ label, button, onChange, ...choices }: { label: string; button: CallToAction | null; onChange: (button: CallToAction | null) => void } & LinkChoices) {
  return (
    <div className="dz-subform" role="group" aria-label={label}>
      <span className="dz-subform-title">{label}</span>
      {button ? (
        <>
          <div className="dz-subform-head">
            <DesignTextInput label={`${label} label`} placeholder="Button label" maxLength={DESIGN_LIMITS.label} value={button.label} onChange={(text) => onChange({ ...button, label: text })} />
            <DesignIconButton danger label={`Remove ${label.toLowerCase()}`} icon={<Trash2 size={15} aria-hidden="true" />} onClick={() => onChange(null)} />
          </div>
          <LinkEditor link={button.link} onChange={(link) => onChange({ ...button, link })} {...choices} />
        </>
      ) : (
        <button type="button" className="commerce-button ghost" onClick={() => onChange({ label: 'Learn more', link: defaultLink('home') })}>
          <Plus size={14} aria-hidden="true" />
          Add button
        </button>
      )}
    </div>
  );
}
