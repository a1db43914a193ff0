import { CommerceFormField } from '../../../kit/CommerceFormField';
import { DesignTextArea } from '../../controls/DesignTextArea';
import { DesignTextInput } from '../../controls/DesignTextInput';
import { DESIGN_LIMITS } from '../../model/designLimits';
import { ButtonEditor } from '../ButtonEditor';
import { AlignmentField } from './AlignmentField';
import { optionalText, type SectionFormProps } from './sectionForm';

export function HeroForm({ section, onChange, ...choices }: SectionFormProps<'hero'>) {
  const set = (change: Partial<typeof section>) => onChange({ ...section, ...change });
  return (
    <>
      <div className="form-grid">
        <CommerceFormField label="Eyebrow" hint="Short tag above the headline (optional).">
          <DesignTextInput maxLength={DESIGN_LIMITS.eyebrow} placeholder="New season stock" value={section.eyebrow ?? ''} onChange={(text) => set({ eyebrow: optionalText(text) })} />
        </CommerceFormField>
        <AlignmentField value={section.align} onChange={(align) => set({ align })} />
      </div>
      <CommerceFormField label="Headline">
        <DesignTextInput maxLength={DESIGN_LIMITS.title} value={section.title} onChange={(title) => set({ title })} />
      </CommerceFormField>
      <CommerceFormField label="Supporting text">
        <DesignTextArea rows={2} maxLength={DESIGN_LIMITS.subtitle} value={section.subtitle ?? ''} onChange={(text) => set({ subtitle: optionalText(text) })} />
      </CommerceFormField>
      <CommerceFormField label="Image URL" hint="Leave empty to use the first category image.">
        <DesignTextInput type="url" maxLength={DESIGN_LIMITS.url} placeholder="https://…" value={section.image_url ?? ''} onChange={(text) => set({ image_url: optionalText(text) })} />
      </CommerceFormField>
      <ButtonEditor label="Primary button" button={section.primary_cta} onChange={(primary_cta) => set({ primary_cta })} {...choices} />
      <ButtonEditor label="Secondary button" button={section.secondary_cta} onChange={(secondary_cta) => set({ secondary_cta })} {...choices} />
    </>
  );
}
