/** A category as the service sends it. */
export interface CategoryJson {
  id: string;
  name: string;
  is_default?: boolean;
  image_s3_key?: string | null;
  image_url?: string | null;
  created_at?: string;
  updated_at?: string;
}

/** The category record the older screens hold. */
export interface ClassicCategory {
  category_id: string;
  name: string;
  is_default?: boolean;
  image_key?: string;
  image_url?: string;
  created_at?: string;
  updated_at?: string;
}
