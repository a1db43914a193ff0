import type { CategoryJson, ClassicCategory } from './ClassicCategory';

/** The service's category under the older screens' names; a picture that is null or missing is left out. */
export function toClassicCategory(json: CategoryJson): ClassicCategory {
  const category: ClassicCategory = {
    category_id: json.id,
    name: json.name,
    is_default: json.is_default,
    created_at: json.created_at,
    updated_at: json.updated_at,
  };
  if (json.image_s3_key != null) category.image_key = json.image_s3_key;
  if (json.image_url != null) category.image_url = json.image_url;
  return category;
}
