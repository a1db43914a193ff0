import { CommerceFormField } from '../../../kit/CommerceFormField';
import { CommerceSegmented } from '../../../kit/CommerceSegmented';
import type { BannerSection } from '../../../storefront/model/sections';
import { DesignControl } from '../../controls/DesignControl';
import { DesignTextArea } from '../../controls/DesignTextArea';
import { DesignTextInput } from '../../controls/DesignTextInput';
import { DESIGN_LIMITS } from '../../model/designLimits';
import { ButtonEditor } from '../ButtonEditor';
import { optionalText, type SectionFormProps } from './sectionForm';

export function BannerForm({ section, onChange, ...choices }: SectionFormProps<'banner'>) {
  const set = (change: Partial<typeof section>) => onChange({ ...section, ...change });
  return (
    <>
      <CommerceFormField label="Title">
        <DesignTextInput maxLength={DESIGN_LIMITS.title} value={section.title} onChange={(title) => set({ title })} />
      </CommerceFormField>
      <CommerceFormField label="Text">
        <DesignTextArea rows={2} maxLength={DESIGN_LIMITS.subtitle} value={section.text ?? ''} onChange={(text) => set({ text: optionalText(text) })} />
      </CommerceFormField>
      <DesignControl label="Style">
        <CommerceSegmented<BannerSection['style']>
          label="Style"
          value={section.style}
          onChange={(style) => set({ style })}
          options={[
            { value: 'primary', label: 'Primary' },
            { value: 'soft', label: 'Soft' },
            { value: 'dark', label: 'Dark' },
          ]}
        />
      </DesignControl>
      <CommerceFormField label="Image URL" hint="Optional; shown beside the text.">
        <DesignTextInput type="url" maxLength={DESIGN_LIMITS.url} placeholder="https://…" value={section.image_url ?? ''} onChange={(text) => set({ image_url: optionalText(text) })} />
      </CommerceFormField>
      <ButtonEditor label="Button" button={section.cta} onChange={(cta) => set({ cta })} {...choices} />
    </>
  );
}
