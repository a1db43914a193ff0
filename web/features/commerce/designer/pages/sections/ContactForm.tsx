import { CommerceFormField } from '../../../kit/CommerceFormField';
import { DesignCheckbox } from '../../controls/DesignCheckbox';
import { DesignControl } from '../../controls/DesignControl';
import { DesignTextArea } from '../../controls/DesignTextArea';
import { DesignTextInput } from '../../controls/DesignTextInput';
import { DESIGN_LIMITS } from '../../model/designLimits';
import { optionalText, type SectionFormProps } from './sectionForm';

const SHOWN = [
  ['show_email', 'Email'],
  ['show_phone', 'Phone'],
  ['show_address', 'Address'],
] as const;

export function ContactForm({ section, onChange }: SectionFormProps<'contact'>) {
  const set = (change: Partial<typeof section>) => onChange({ ...section, ...change });
  return (
    <>
      <CommerceFormField label="Title">
        <DesignTextInput maxLength={DESIGN_LIMITS.shortTitle} placeholder="Get in touch" value={section.title ?? ''} onChange={(text) => set({ title: optionalText(text) })} />
      </CommerceFormField>
      <CommerceFormField label="Text">
        <DesignTextArea rows={2} maxLength={DESIGN_LIMITS.subtitle} value={section.text ?? ''} onChange={(text) => set({ text: optionalText(text) })} />
      </CommerceFormField>
      <DesignControl label="Show" hint="Values come from the site's contact settings; empty ones are skipped.">
        <div className="check-list">
          {SHOWN.map(([key, label]) => (
            <DesignCheckbox key={key} label={label} checked={section[key] !== false} onChange={(checked) => set({ [key]: checked })} />
          ))}
        </div>
      </DesignControl>
    </>
  );
}
